#pragma once

#include "CoreMinimal.h"

class UWorld;

// What the level does when it starts: the content registers it (at static initialisation or before the
// program runs), the program runs it once the world exists.
class FLevelStartup
{
public:
    using FStartupFunction = TFunction<void(UWorld&)>;

    static void Register(FStartupFunction Startup);
    // Runs every registered function in registration order; false when none is registered.
    static bool Run(UWorld& World);
    static bool IsRegistered();
    static void ClearForTests();
};

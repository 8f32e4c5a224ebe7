#pragma once

#include "CoreMinimal.h"

// Application state: the quit request that ends the frame loop after the current frame.
class FApp
{
public:
    static void RequestQuit();
    static bool IsQuitRequested();
    // Forgets a request (a new run, tests).
    static void ResetQuitRequest();
    // GInternalProjectName.
    static FString GetProjectName();
};

#pragma once

#include "BlueprintFunctionLibrary.h"
#include "CoreMinimal.h"

class APlayerController;
class UObject;

namespace EQuitPreference
{
enum Type
{
    Quit,
    Background,
};
}

UCLASS()
class UKismetSystemLibrary : public UBlueprintFunctionLibrary
{
    GENERATED_BODY()

public:
    // Asks the program to end after the current frame (FApp::RequestQuit); Background does the same here.
    static void QuitGame(const UObject* WorldContextObject, APlayerController* SpecificPlayer,
                         EQuitPreference::Type QuitPreference, bool bIgnorePlatformRestrictions);
};

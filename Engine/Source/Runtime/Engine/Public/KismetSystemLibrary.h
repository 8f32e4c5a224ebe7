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
};
}

UCLASS()
class UKismetSystemLibrary : public UBlueprintFunctionLibrary
{
    GENERATED_BODY()

public:
    // Asks the program to end after the current frame (FApp::RequestQuit).
    static void QuitGame(const UObject* WorldContextObject, APlayerController* SpecificPlayer,
                         EQuitPreference::Type QuitPreference, bool bIgnorePlatformRestrictions);
};

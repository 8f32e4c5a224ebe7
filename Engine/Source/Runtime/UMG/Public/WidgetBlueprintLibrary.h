#pragma once

#include "BlueprintFunctionLibrary.h"
#include "CoreMinimal.h"

class APlayerController;

// Widget functions for the designs' logic.
UCLASS()
class UWidgetBlueprintLibrary : public UBlueprintFunctionLibrary
{
    GENERATED_BODY()

public:
    // Input goes to the game only: the controller records the mode and no widget keeps the keyboard focus.
    // With bFlushInput the keys held down are released first. Nothing for a null controller.
    static void SetInputMode_GameOnly(APlayerController* PlayerController, bool bFlushInput = false);
};

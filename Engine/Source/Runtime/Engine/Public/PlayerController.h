#pragma once

#include "Actor.h"
#include "CoreMinimal.h"
#include "InputCoreTypes.h"

class UInputComponent;

// How input is shared between the game's bindings and the focused widgets (recorded for the UI layer).
enum class EInputMode : uint8
{
    GameAndUI,
    GameOnly,
};

struct FInputModeGameOnly
{
};

// The player's controller: receives the keys, axes and mouse positions that the program routes to the game
// and calls the bindings of its input component while its input is enabled.
UCLASS()
class APlayerController : public AActor
{
    GENERATED_BODY()

public:
    APlayerController();

    // Null or this controller: enables / disables the controller's own input. Other controllers are ignored.
    void EnableInput(APlayerController* PlayerController);
    void DisableInput(APlayerController* PlayerController);
    bool IsInputEnabled() const { return bInputEnabled; }

    // Entry points of the program's input routing; true when a binding ran.
    bool InputKey(const FKey& Key, EInputEvent Event);
    bool InputAxis(const FKey& Key, float Value);
    bool InputMouseMove(const FVector2D& FieldPosition);

    // Releases every key held down (the release bindings run while input is enabled) and forgets them.
    void FlushPressedKeys();
    bool IsInputKeyDown(const FKey& Key) const { return PressedKeys.Contains(Key); }

    void SetInputMode(const FInputModeGameOnly&) { InputMode = EInputMode::GameOnly; }
    EInputMode GetInputMode() const { return InputMode; }

    bool bShowMouseCursor = true;

    UInputComponent* InputComponent = nullptr;

private:
    bool bInputEnabled = true;
    EInputMode InputMode = EInputMode::GameAndUI;
    TArray<FKey> PressedKeys;
};

/*
 * Passes keys, axes and mouse moves to the controller's input component while input is enabled,
 * and reports them unhandled otherwise. It also tracks which keys are down, so that a flush can
 * send the releases that would otherwise never come.
 */
#include "PlayerController.h"

#include "InputComponent.h"
#include "UObjectGlobals.h"

APlayerController::APlayerController()
{
    InputComponent = NewObject<UInputComponent>(this, FName(TEXT("InputComponent")));
}

void APlayerController::EnableInput(APlayerController* PlayerController)
{
    // Null means this controller; a call naming another controller changes nothing.
    if (PlayerController == nullptr || PlayerController == this)
    {
        bInputEnabled = true;
    }
}

void APlayerController::DisableInput(APlayerController* PlayerController)
{
    if (PlayerController == nullptr || PlayerController == this)
    {
        bInputEnabled = false;
    }
}

bool APlayerController::InputKey(const FKey& Key, const EInputEvent Event)
{
    // Held keys are tracked even while input is disabled, so that a release after re-enabling still arrives.
    if (Event == IE_Pressed)
    {
        // A repeated press of a held key adds no second entry, so one release clears it.
        PressedKeys.AddUnique(Key);
    }
    else if (Event == IE_Released)
    {
        // Keeps the storage, so that tapping keys allocates nothing.
        const int32 Index = PressedKeys.Find(Key);
        if (Index != INDEX_NONE)
        {
            PressedKeys.RemoveAt(Index, 1, false);
        }
    }
    return bInputEnabled && InputComponent && InputComponent->DispatchKey(Key, Event);
}

bool APlayerController::InputAxis(const FKey& Key, const float Value)
{
    return bInputEnabled && InputComponent && InputComponent->DispatchAxis(Key, Value);
}

bool APlayerController::InputMouseMove(const FVector2D& FieldPosition)
{
    return bInputEnabled && InputComponent && InputComponent->DispatchMouseMove(FieldPosition);
}

void APlayerController::FlushPressedKeys()
{
    while (!PressedKeys.IsEmpty())
    {
        // Taken off the list before the callback runs, latest key first, so a nested flush does
        // not release it twice. While input is disabled the keys are forgotten without a callback.
        const FKey Key = PressedKeys.Pop(false);
        if (bInputEnabled && InputComponent)
        {
            InputComponent->DispatchKey(Key, IE_Released);
        }
    }
}

#pragma once

#include "CoreMinimal.h"
#include "InputCoreTypes.h"
#include "Letterbox.h"

#include <SDL.h>

#include <unordered_map>
#include <vector>

class APlayerController;
class UWorld;

// Hands input to its receivers: keys and typed characters to the focused widget first (FSlateApplication),
// what it leaves to the world's first player controller, as are mouse buttons, mouse positions in field
// coordinates and gamepad axes. Also opens and closes game controllers as they come and go.
//
// All controllers feed the same keys and axes. A controller's button or trigger key is down while any
// controller holds it, and is released when the last one lets go. An axis reads the value of the controller
// that moved it last; when that one comes back to the centre (or is unplugged), the axis takes the value of
// the first other controller that still holds it off centre, or 0 when none does. With one controller, each
// of its changes is passed on as it comes.
class FInputRouter
{
public:
    explicit FInputRouter(UWorld& InWorld);
    ~FInputRouter();
    FInputRouter(const FInputRouter&) = delete;
    FInputRouter& operator=(const FInputRouter&) = delete;

    // A key press; a repeat reaches only the focused widget.
    void KeyDown(const FKey& Key, bool bRepeat = false);
    // Releases reach the player only for keys whose press reached it.
    void KeyUp(const FKey& Key);
    // A press and release, as a tap of the key.
    void TapKey(const FKey& Key);
    // Typed text, one UTF-16 code unit at a time, for the focused widget.
    void TypeCharacters(const FString& Text);
    void MouseMoved(const FVector2D& FieldPosition);
    void Axis(const FKey& Key, float Value);
    // Releases every key the player holds and brings every controller axis back to 0 (the window lost focus).
    // A controller's button or trigger held at that moment counts as let go: its next press presses again.
    void ReleaseAllKeys();

    // Translates an SDL event. WindowLetterbox places the field in window coordinates (the mouse's).
    void HandleEvent(const SDL_Event& Event, const FLetterbox& WindowLetterbox);

private:
    struct FController
    {
        SDL_JoystickID Id = -1;
        SDL_GameController* Controller = nullptr;
        float Axes[SDL_CONTROLLER_AXIS_MAX] = {};
        bool bTriggerDown[SDL_CONTROLLER_AXIS_MAX] = {};
        bool bButtonDown[SDL_CONTROLLER_BUTTON_MAX] = {};
    };

    APlayerController* GetPlayer() const;
    // The key of a name from SDLKeyNames (a string literal, so the pointer is the cache's key).
    const FKey& KeyOf(const char* Name);
    FController* FindController(SDL_JoystickID Id);
    // The controller of an event; one opened elsewhere is tracked from its first event on.
    FController& TrackController(SDL_JoystickID Id);
    void ControllerAxis(FController& Controller, int AxisIndex, float Normalised);
    void ControllerButton(FController& Controller, int ButtonIndex, bool bDown);
    // A controller's press or release of a key that several controllers share; Holders counts those holding
    // it.
    void HoldSharedKey(bool& bHeld, int32& Holders, const char* Name, bool bDown);
    // Gives the game an axis value, unless it has that value already.
    void SendAxis(int AxisIndex, float Value);
    void AddController(int DeviceIndex);
    void RemoveController(SDL_JoystickID Id);

    UWorld& World;
    TArray<FKey> KeysDownInGame;
    std::unordered_map<const char*, FKey> Keys;
    std::vector<FController> Controllers;
    // Per controller axis: the controller whose value the game has (-1 for none), and that value.
    SDL_JoystickID AxisOwner[SDL_CONTROLLER_AXIS_MAX];
    float AxisSent[SDL_CONTROLLER_AXIS_MAX] = {};
    int32 TriggerHolders[SDL_CONTROLLER_AXIS_MAX] = {};
    int32 ButtonHolders[SDL_CONTROLLER_BUTTON_MAX] = {};
};

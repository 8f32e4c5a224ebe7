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
    // Releases every key the player holds (the window lost focus).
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
    };

    APlayerController* GetPlayer() const;
    // The key of a name from SDLKeyNames (a string literal, so the pointer is the cache's key).
    const FKey& KeyOf(const char* Name);
    FController* FindController(SDL_JoystickID Id);
    void ControllerAxis(SDL_JoystickID Id, SDL_GameControllerAxis AxisIndex, Sint16 Value);
    void AddController(int DeviceIndex);
    void RemoveController(SDL_JoystickID Id);

    UWorld& World;
    TArray<FKey> KeysDownInGame;
    std::unordered_map<const char*, FKey> Keys;
    std::vector<FController> Controllers;
};

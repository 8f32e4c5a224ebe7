#include "InputRouter.h"

#include "PlayerController.h"
#include "SDLKeyNames.h"
#include "SlateApplication.h"
#include "World.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
// A trigger counts as pressed past this pull and as released again below the lower one.
constexpr float TriggerPressed = 0.5f;
constexpr float TriggerReleased = 0.4f;
} // namespace

FInputRouter::FInputRouter(UWorld& InWorld) : World(InWorld)
{
    KeysDownInGame.Reserve(16);
    Controllers.reserve(4);
}

FInputRouter::~FInputRouter()
{
    for (const FController& Controller : Controllers)
    {
        SDL_GameControllerClose(Controller.Controller);
    }
}

APlayerController* FInputRouter::GetPlayer() const
{
    return World.GetFirstPlayerController();
}

const FKey& FInputRouter::KeyOf(const char* Name)
{
    const auto Found = Keys.find(Name);
    if (Found != Keys.end())
    {
        return Found->second;
    }
    return Keys.emplace(Name, FKey(Name)).first->second;
}

void FInputRouter::KeyDown(const FKey& Key, const bool bRepeat)
{
    if (FSlateApplication::Get().ProcessKeyDown(Key) || bRepeat || KeysDownInGame.Contains(Key))
    {
        return;
    }
    KeysDownInGame.Add(Key);
    if (APlayerController* const Player = GetPlayer())
    {
        Player->InputKey(Key, IE_Pressed);
    }
}

void FInputRouter::KeyUp(const FKey& Key)
{
    if (KeysDownInGame.Remove(Key) == 0)
    {
        return;
    }
    if (APlayerController* const Player = GetPlayer())
    {
        Player->InputKey(Key, IE_Released);
    }
}

void FInputRouter::TapKey(const FKey& Key)
{
    KeyDown(Key);
    KeyUp(Key);
}

void FInputRouter::TypeCharacters(const FString& Text)
{
    for (int32 Index = 0; Index < Text.Len(); ++Index)
    {
        FSlateApplication::Get().ProcessKeyChar((*Text)[Index]);
    }
}

void FInputRouter::MouseMoved(const FVector2D& FieldPosition)
{
    if (APlayerController* const Player = GetPlayer())
    {
        Player->InputMouseMove(FieldPosition);
    }
}

void FInputRouter::Axis(const FKey& Key, const float Value)
{
    if (APlayerController* const Player = GetPlayer())
    {
        Player->InputAxis(Key, Value);
    }
}

void FInputRouter::ReleaseAllKeys()
{
    while (KeysDownInGame.Num() > 0)
    {
        KeyUp(KeysDownInGame[KeysDownInGame.Num() - 1]);
    }
}

FInputRouter::FController* FInputRouter::FindController(const SDL_JoystickID Id)
{
    for (FController& Controller : Controllers)
    {
        if (Controller.Id == Id)
        {
            return &Controller;
        }
    }
    return nullptr;
}

void FInputRouter::ControllerAxis(const SDL_JoystickID Id, const SDL_GameControllerAxis AxisIndex,
                                  const Sint16 Value)
{
    const char* const AxisName = GetKeyNameOfControllerAxis(AxisIndex);
    if (AxisName == nullptr)
    {
        return;
    }
    FController* Controller = FindController(Id);
    if (Controller == nullptr)
    {
        // Events can come from a controller opened elsewhere; track it all the same.
        Controllers.push_back(FController{Id, nullptr, {}, {}});
        Controller = &Controllers.back();
    }
    const float Normalised = NormaliseControllerAxis(AxisIndex, Value);
    if (Normalised != Controller->Axes[AxisIndex])
    {
        Controller->Axes[AxisIndex] = Normalised;
        Axis(KeyOf(AxisName), Normalised);
    }
    if (const char* const TriggerName = GetKeyNameOfTriggerButton(AxisIndex))
    {
        bool& bDown = Controller->bTriggerDown[AxisIndex];
        if (!bDown && Normalised >= TriggerPressed)
        {
            bDown = true;
            KeyDown(KeyOf(TriggerName));
        }
        else if (bDown && Normalised < TriggerReleased)
        {
            bDown = false;
            KeyUp(KeyOf(TriggerName));
        }
    }
}

void FInputRouter::AddController(const int DeviceIndex)
{
    SDL_GameController* const Opened = SDL_GameControllerOpen(DeviceIndex);
    if (Opened == nullptr)
    {
        return;
    }
    const SDL_JoystickID Id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(Opened));
    if (FController* const Known = FindController(Id))
    {
        if (Known->Controller == nullptr)
        {
            Known->Controller = Opened;
        }
        else
        {
            SDL_GameControllerClose(Opened);
        }
        return;
    }
    Controllers.push_back(FController{Id, Opened, {}, {}});
}

void FInputRouter::RemoveController(const SDL_JoystickID Id)
{
    FController* const Controller = FindController(Id);
    if (Controller == nullptr)
    {
        return;
    }
    // What the controller held is let go, so that nothing stays pushed or pressed.
    for (int AxisIndex = 0; AxisIndex < SDL_CONTROLLER_AXIS_MAX; ++AxisIndex)
    {
        ControllerAxis(Id, static_cast<SDL_GameControllerAxis>(AxisIndex), 0);
    }
    if (Controller->Controller != nullptr)
    {
        SDL_GameControllerClose(Controller->Controller);
    }
    Controllers.erase(Controllers.begin() + (Controller - Controllers.data()));
}

void FInputRouter::HandleEvent(const SDL_Event& Event, const FLetterbox& WindowLetterbox)
{
    switch (Event.type)
    {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (const char* const Name = GetKeyNameOfKeycode(Event.key.keysym.sym))
        {
            if (Event.type == SDL_KEYDOWN)
            {
                KeyDown(KeyOf(Name), Event.key.repeat != 0);
            }
            else
            {
                KeyUp(KeyOf(Name));
            }
        }
        break;
    case SDL_TEXTINPUT:
    {
        // The text ends at its terminator or at the end of its buffer, whichever comes first: an event pushed
        // by another part of the program need not be terminated.
        const size_t Length = strnlen(Event.text.text, sizeof(Event.text.text));
        TypeCharacters(FString::FromUTF8(Event.text.text, static_cast<int32>(Length)));
        break;
    }
    case SDL_MOUSEMOTION:
        MouseMoved(FVector2D(WindowLetterbox.WindowToFieldX(static_cast<float>(Event.motion.x)),
                             WindowLetterbox.WindowToFieldY(static_cast<float>(Event.motion.y))));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (const char* const Name = GetKeyNameOfMouseButton(Event.button.button))
        {
            MouseMoved(FVector2D(WindowLetterbox.WindowToFieldX(static_cast<float>(Event.button.x)),
                                 WindowLetterbox.WindowToFieldY(static_cast<float>(Event.button.y))));
            if (APlayerController* const Player = GetPlayer())
            {
                if (Event.type == SDL_MOUSEBUTTONDOWN && !KeysDownInGame.Contains(KeyOf(Name)))
                {
                    KeysDownInGame.Add(KeyOf(Name));
                    Player->InputKey(KeyOf(Name), IE_Pressed);
                }
                else if (Event.type == SDL_MOUSEBUTTONUP)
                {
                    KeyUp(KeyOf(Name));
                }
            }
        }
        break;
    case SDL_CONTROLLERDEVICEADDED:
        AddController(Event.cdevice.which);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        RemoveController(Event.cdevice.which);
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (const char* const Name =
                GetKeyNameOfControllerButton(static_cast<SDL_GameControllerButton>(Event.cbutton.button)))
        {
            if (Event.type == SDL_CONTROLLERBUTTONDOWN)
            {
                KeyDown(KeyOf(Name));
            }
            else
            {
                KeyUp(KeyOf(Name));
            }
        }
        break;
    case SDL_CONTROLLERAXISMOTION:
        ControllerAxis(Event.caxis.which, static_cast<SDL_GameControllerAxis>(Event.caxis.axis),
                       Event.caxis.value);
        break;
    case SDL_WINDOWEVENT:
        if (Event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
        {
            ReleaseAllKeys();
        }
        break;
    default:
        break;
    }
}

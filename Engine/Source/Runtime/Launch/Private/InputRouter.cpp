/*
 * Turns SDL events into key, character, mouse and axis input for the focused widget and the
 * world's first player controller. HandleEvent maps an event to a key name, a position or a
 * controller and calls the matching method. Keyboard and controller keys go through KeyDown and
 * KeyUp, while a mouse press skips the widget; KeysDownInGame is the shared record that decides
 * which releases the player hears. Per-controller state, holder counts and axis owners merge
 * several controllers into one set of inputs, and must be changed together.
 */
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
    // -1 stands for no owner; the class gives this array no initialiser, so it has to be filled
    // before the first event.
    std::fill(std::begin(AxisOwner), std::end(AxisOwner), -1);
    KeysDownInGame.Reserve(16);
    // A starting capacity, not a limit: growing moves the entries, so no pointer or reference to
    // one may be kept across an addition.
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
    // The map compares the pointer, not the characters, so Name must stay valid as long as the
    // router. References to elements of an unordered_map survive rehashing, so a returned key
    // stays usable while others are added.
    const auto Found = Keys.find(Name);
    if (Found != Keys.end())
    {
        return Found->second;
    }
    return Keys.emplace(Name, FKey(Name)).first->second;
}

void FInputRouter::KeyDown(const FKey& Key, const bool bRepeat)
{
    // The widget call stands first so that it runs for repeats too. A key the widget takes is not
    // recorded, so its release stops in KeyUp. A key already down is dropped, which also absorbs a
    // second controller pressing a shared key.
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
    // Nothing removed means that the press never got past the widget or that the key was already
    // let go, so no release is due.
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
    // The controllers' buttons and triggers count as let go (their releases went out above), so that the next
    // press of a button or pull of a trigger presses again; their axes go back to 0, and so do the game's.
    for (FController& Controller : Controllers)
    {
        std::fill(std::begin(Controller.Axes), std::end(Controller.Axes), 0.0f);
        std::fill(std::begin(Controller.bTriggerDown), std::end(Controller.bTriggerDown), false);
        std::fill(std::begin(Controller.bButtonDown), std::end(Controller.bButtonDown), false);
    }
    // The counts must be cleared with the flags above. A count left at 1 would go to 2 and back to
    // 1 at the next press and release, and KeyUp would never be called.
    std::fill(std::begin(TriggerHolders), std::end(TriggerHolders), 0);
    std::fill(std::begin(ButtonHolders), std::end(ButtonHolders), 0);
    for (int AxisIndex = 0; AxisIndex < SDL_CONTROLLER_AXIS_MAX; ++AxisIndex)
    {
        AxisOwner[AxisIndex] = -1;
        SendAxis(AxisIndex, 0.0f);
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

FInputRouter::FController& FInputRouter::TrackController(const SDL_JoystickID Id)
{
    if (FController* const Known = FindController(Id))
    {
        return *Known;
    }
    Controllers.push_back(FController{Id, nullptr, {}, {}, {}});
    return Controllers.back();
}

void FInputRouter::SendAxis(const int AxisIndex, const float Value)
{
    if (Value == AxisSent[AxisIndex])
    {
        return;
    }
    AxisSent[AxisIndex] = Value;
    Axis(KeyOf(GetKeyNameOfControllerAxis(static_cast<SDL_GameControllerAxis>(AxisIndex))), Value);
}

void FInputRouter::HoldSharedKey(bool& bHeld, int32& Holders, const char* const Name, const bool bDown)
{
    // Only a change in this controller's own state may touch the count. A button-up that arrives
    // after ReleaseAllKeys finds bHeld already false and stops here, so Holders cannot drop below
    // 0.
    if (bDown == bHeld)
    {
        return;
    }
    bHeld = bDown;
    if (bDown)
    {
        // With two controllers on one button, Holders goes 1, 2, 1, 0, and only the step to 0
        // calls KeyUp.
        ++Holders;
        KeyDown(KeyOf(Name));
    }
    else if (--Holders == 0)
    {
        KeyUp(KeyOf(Name));
    }
}

void FInputRouter::ControllerAxis(FController& Controller, const int AxisIndex, const float Normalised)
{
    // Say controller A moves to 0.8, then B to 0.3: both values are sent and B owns the axis. When
    // B returns to 0, the search finds A and sends 0.8 again. Had A returned first, only its
    // stored value would have changed, because B was the owner.
    if (Normalised != Controller.Axes[AxisIndex])
    {
        // Stored before the search below, so that a controller just back at 0 is not found as its
        // own successor.
        Controller.Axes[AxisIndex] = Normalised;
        if (Normalised != 0.0f)
        {
            AxisOwner[AxisIndex] = Controller.Id;
            SendAxis(AxisIndex, Normalised);
        }
        else if (AxisOwner[AxisIndex] == Controller.Id)
        {
            AxisOwner[AxisIndex] = -1;
            float Value = 0.0f;
            for (const FController& Other : Controllers)
            {
                if (Other.Axes[AxisIndex] != 0.0f)
                {
                    AxisOwner[AxisIndex] = Other.Id;
                    Value = Other.Axes[AxisIndex];
                    break;
                }
            }
            SendAxis(AxisIndex, Value);
        }
    }
    if (const char* const TriggerName =
            GetKeyNameOfTriggerButton(static_cast<SDL_GameControllerAxis>(AxisIndex)))
    {
        bool& bHeld = Controller.bTriggerDown[AxisIndex];
        // The threshold depends on the present state: at 0.45 a held trigger stays down, as that
        // is at least 0.4, while a released one stays up, as it is under 0.5.
        const bool bDown = Normalised >= (bHeld ? TriggerReleased : TriggerPressed);
        HoldSharedKey(bHeld, TriggerHolders[AxisIndex], TriggerName, bDown);
    }
}

void FInputRouter::ControllerButton(FController& Controller, const int ButtonIndex, const bool bDown)
{
    if (const char* const Name =
            GetKeyNameOfControllerButton(static_cast<SDL_GameControllerButton>(ButtonIndex)))
    {
        HoldSharedKey(Controller.bButtonDown[ButtonIndex], ButtonHolders[ButtonIndex], Name, bDown);
    }
}

void FInputRouter::AddController(const int DeviceIndex)
{
    // SDL counts repeated opens of one device, so each successful open needs its own close; the
    // handle is either stored or closed below.
    SDL_GameController* const Opened = SDL_GameControllerOpen(DeviceIndex);
    if (Opened == nullptr)
    {
        return;
    }
    // The added event carries a device index, which can shift as devices come and go; later events
    // carry the instance id, so entries are found by that.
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
    Controllers.push_back(FController{Id, Opened, {}, {}, {}});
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
        // An axis at 0 also releases its trigger key and hands the axis to another controller that
        // is still off centre.
        ControllerAxis(*Controller, AxisIndex, 0.0f);
    }
    for (int ButtonIndex = 0; ButtonIndex < SDL_CONTROLLER_BUTTON_MAX; ++ButtonIndex)
    {
        ControllerButton(*Controller, ButtonIndex, false);
    }
    if (Controller->Controller != nullptr)
    {
        SDL_GameControllerClose(Controller->Controller);
    }
    // This comes last because Controller points into the vector, and erasing moves the later
    // entries down.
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
            // The position goes out before the button, so that the player has the place of the
            // click when the press arrives.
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
        // The index is used on fixed-size arrays, so it is checked first; a button out of range
        // does not create a controller entry either.
        if (Event.cbutton.button < SDL_CONTROLLER_BUTTON_MAX)
        {
            ControllerButton(TrackController(Event.cbutton.which), Event.cbutton.button,
                             Event.type == SDL_CONTROLLERBUTTONDOWN);
        }
        break;
    case SDL_CONTROLLERAXISMOTION:
        if (Event.caxis.axis < SDL_CONTROLLER_AXIS_MAX)
        {
            const auto AxisIndex = static_cast<SDL_GameControllerAxis>(Event.caxis.axis);
            ControllerAxis(TrackController(Event.caxis.which), AxisIndex,
                           NormaliseControllerAxis(AxisIndex, Event.caxis.value));
        }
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

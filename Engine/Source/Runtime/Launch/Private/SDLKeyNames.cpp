/*
 * Translates SDL input identifiers into the engine's key names through fixed tables, and scales
 * raw controller readings to the engine's range. The functions keep no state, and the names they
 * return are string literals, so callers may hold the pointers and must not free them. A trigger
 * axis has two names, an analogue one from GetKeyNameOfControllerAxis and a digital one from
 * GetKeyNameOfTriggerButton; deciding when the digital key counts as pressed is left to the
 * caller.
 */
#include "SDLKeyNames.h"

#include <cmath>

namespace
{
// Fractions of full travel, compared after the raw value has been scaled to 1. Each must stay
// below 1, because NormaliseControllerAxis divides by 1 minus the dead zone.
constexpr float StickDeadZone = 0.2f;
constexpr float TriggerDeadZone = 0.05f;
} // namespace

const char* GetKeyNameOfKeycode(const SDL_Keycode Keycode)
{
    // SDL numbers the letter keycodes consecutively from 'a', so the offset indexes the table:
    // SDLK_c - SDLK_a is 2, which gives "C". The digits and F1 to F12 below rely on the same kind
    // of run, so the table order must not change.
    if (Keycode >= SDLK_a && Keycode <= SDLK_z)
    {
        static const char* const Letters[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I",
                                              "J", "K", "L", "M", "N", "O", "P", "Q", "R",
                                              "S", "T", "U", "V", "W", "X", "Y", "Z"};
        return Letters[Keycode - SDLK_a];
    }
    if (Keycode >= SDLK_0 && Keycode <= SDLK_9)
    {
        static const char* const Digits[] = {"Zero", "One", "Two",   "Three", "Four",
                                             "Five", "Six", "Seven", "Eight", "Nine"};
        return Digits[Keycode - SDLK_0];
    }
    if (Keycode >= SDLK_F1 && Keycode <= SDLK_F12)
    {
        static const char* const Functions[] = {"F1", "F2", "F3", "F4",  "F5",  "F6",
                                                "F7", "F8", "F9", "F10", "F11", "F12"};
        return Functions[Keycode - SDLK_F1];
    }
    switch (Keycode)
    {
    // Both Enter keys share one name, so a caller cannot tell them apart afterwards. The keypad
    // digits have their own keycodes outside SDLK_0 to SDLK_9 and end up at null.
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return "Enter";
    case SDLK_ESCAPE:
        return "Escape";
    case SDLK_SPACE:
        return "SpaceBar";
    case SDLK_BACKSPACE:
        return "BackSpace";
    case SDLK_TAB:
        return "Tab";
    case SDLK_DELETE:
        return "Delete";
    case SDLK_INSERT:
        return "Insert";
    case SDLK_HOME:
        return "Home";
    case SDLK_END:
        return "End";
    case SDLK_PAGEUP:
        return "PageUp";
    case SDLK_PAGEDOWN:
        return "PageDown";
    case SDLK_LEFT:
        return "Left";
    case SDLK_RIGHT:
        return "Right";
    case SDLK_UP:
        return "Up";
    case SDLK_DOWN:
        return "Down";
    case SDLK_LSHIFT:
        return "LeftShift";
    case SDLK_RSHIFT:
        return "RightShift";
    case SDLK_LCTRL:
        return "LeftControl";
    case SDLK_RCTRL:
        return "RightControl";
    case SDLK_LALT:
        return "LeftAlt";
    case SDLK_RALT:
        return "RightAlt";
    default:
        return nullptr;
    }
}

const char* GetKeyNameOfMouseButton(const Uint8 Button)
{
    switch (Button)
    {
    case SDL_BUTTON_LEFT:
        return "LeftMouseButton";
    case SDL_BUTTON_RIGHT:
        return "RightMouseButton";
    case SDL_BUTTON_MIDDLE:
        return "MiddleMouseButton";
    default:
        return nullptr;
    }
}

const char* GetKeyNameOfControllerButton(const SDL_GameControllerButton Button)
{
    switch (Button)
    {
    // SDL names the face buttons by letter and the engine by position, with A at the bottom, B
    // right, X left and Y on top.
    case SDL_CONTROLLER_BUTTON_A:
        return "Gamepad_FaceButton_Bottom";
    case SDL_CONTROLLER_BUTTON_B:
        return "Gamepad_FaceButton_Right";
    case SDL_CONTROLLER_BUTTON_X:
        return "Gamepad_FaceButton_Left";
    case SDL_CONTROLLER_BUTTON_Y:
        return "Gamepad_FaceButton_Top";
    case SDL_CONTROLLER_BUTTON_BACK:
        return "Gamepad_Special_Left";
    case SDL_CONTROLLER_BUTTON_START:
        return "Gamepad_Special_Right";
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
        return "Gamepad_LeftThumbstick";
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
        return "Gamepad_RightThumbstick";
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        return "Gamepad_LeftShoulder";
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
        return "Gamepad_RightShoulder";
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return "Gamepad_DPad_Up";
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return "Gamepad_DPad_Down";
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return "Gamepad_DPad_Left";
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return "Gamepad_DPad_Right";
    default:
        return nullptr;
    }
}

const char* GetKeyNameOfControllerAxis(const SDL_GameControllerAxis Axis)
{
    switch (Axis)
    {
    case SDL_CONTROLLER_AXIS_LEFTX:
        return "Gamepad_LeftX";
    case SDL_CONTROLLER_AXIS_LEFTY:
        return "Gamepad_LeftY";
    case SDL_CONTROLLER_AXIS_RIGHTX:
        return "Gamepad_RightX";
    case SDL_CONTROLLER_AXIS_RIGHTY:
        return "Gamepad_RightY";
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
        return "Gamepad_LeftTriggerAxis";
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
        return "Gamepad_RightTriggerAxis";
    default:
        return nullptr;
    }
}

const char* GetKeyNameOfTriggerButton(const SDL_GameControllerAxis Axis)
{
    // Stick axes return null, which lets a caller use this lookup to tell whether an axis has a
    // digital key at all.
    switch (Axis)
    {
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
        return "Gamepad_LeftTrigger";
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
        return "Gamepad_RightTrigger";
    default:
        return nullptr;
    }
}

// Works in a fixed order: scale, flip, clamp, then remove the dead zone. A left stick X value of
// 16384 becomes about 0.5, then (0.5 - 0.2) / 0.8, or about 0.375; the same value on a Y axis
// gives about -0.375.
float NormaliseControllerAxis(const SDL_GameControllerAxis Axis, const Sint16 Value)
{
    const bool bTrigger = Axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || Axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
    // Sint16 reaches one step further below zero than above, so each side has its own divisor and
    // both ends land exactly on -1 and 1.
    float Reading = Value < 0 ? Value / 32768.0f : Value / 32767.0f;
    // SDL's sticks grow downwards; the engine's grow upwards.
    if (Axis == SDL_CONTROLLER_AXIS_LEFTY || Axis == SDL_CONTROLLER_AXIS_RIGHTY)
    {
        Reading = -Reading;
    }
    if (bTrigger && Reading < 0.0f)
    {
        Reading = 0.0f;
    }
    const float DeadZone = bTrigger ? TriggerDeadZone : StickDeadZone;
    const float Magnitude = std::fabs(Reading);
    // The edge itself counts as inside. On a stick 6553 reads just under 0.2 and gives 0, while
    // 6554 gives about 0.00002, so there is no jump on leaving the dead zone.
    if (Magnitude <= DeadZone)
    {
        return 0.0f;
    }
    const float Scaled = (Magnitude - DeadZone) / (1.0f - DeadZone);
    // The sign comes from Reading after the flip, since Scaled was computed from the magnitude
    // alone.
    return std::copysign(Scaled > 1.0f ? 1.0f : Scaled, Reading);
}

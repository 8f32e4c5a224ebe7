/*
 * Pins down how SDL input is translated for the engine: key codes, mouse buttons and controller
 * inputs become key names, and raw controller axis values become floats. Inputs without a name
 * yield null, which callers have to check before using the result as a string. Axis values end up
 * between -1 and 1 for sticks and between 0 and 1 for triggers.
 */
#include "SDLKeyNames.h"

#include <gtest/gtest.h>

#include <string>

TEST(SDLKeyNames, NamesTheKeysTheGameBinds)
{
    const std::pair<SDL_Keycode, const char*> Cases[] = {
        {SDLK_a, "A"},
        {SDLK_d, "D"},
        {SDLK_s, "S"},
        {SDLK_w, "W"},
        {SDLK_LEFT, "Left"},
        {SDLK_RIGHT, "Right"},
        {SDLK_UP, "Up"},
        {SDLK_DOWN, "Down"},
        {SDLK_SPACE, "SpaceBar"},
        {SDLK_RETURN, "Enter"},
        {SDLK_KP_ENTER, "Enter"},
        {SDLK_ESCAPE, "Escape"},
        {SDLK_LSHIFT, "LeftShift"},
        {SDLK_RSHIFT, "RightShift"},
        {SDLK_BACKSPACE, "BackSpace"},
        {SDLK_0, "Zero"},
        {SDLK_9, "Nine"},
        {SDLK_F11, "F11"},
    };
    for (const auto& [Keycode, Name] : Cases)
    {
        // Building a std::string from null is undefined, so the null check is an ASSERT that ends
        // the test before the next line.
        ASSERT_NE(GetKeyNameOfKeycode(Keycode), nullptr) << Name;
        EXPECT_EQ(std::string(GetKeyNameOfKeycode(Keycode)), Name);
    }
    EXPECT_EQ(GetKeyNameOfKeycode(SDLK_PRINTSCREEN), nullptr);
    EXPECT_EQ(std::string(GetKeyNameOfMouseButton(SDL_BUTTON_LEFT)), "LeftMouseButton");
    EXPECT_EQ(std::string(GetKeyNameOfControllerButton(SDL_CONTROLLER_BUTTON_A)),
              "Gamepad_FaceButton_Bottom");
    EXPECT_EQ(std::string(GetKeyNameOfControllerButton(SDL_CONTROLLER_BUTTON_START)),
              "Gamepad_Special_Right");
    EXPECT_EQ(std::string(GetKeyNameOfControllerAxis(SDL_CONTROLLER_AXIS_RIGHTY)), "Gamepad_RightY");
    EXPECT_EQ(std::string(GetKeyNameOfTriggerButton(SDL_CONTROLLER_AXIS_TRIGGERLEFT)), "Gamepad_LeftTrigger");
    // A stick axis is not a trigger, so it has no button name.
    EXPECT_EQ(GetKeyNameOfTriggerButton(SDL_CONTROLLER_AXIS_LEFTX), nullptr);
}

TEST(SDLKeyNames, AxesAreNormalisedWithADeadZone)
{
    // The raw range is lopsided, -32768 to 32767, yet both ends must come out as exactly one in
    // size.
    EXPECT_FLOAT_EQ(NormaliseControllerAxis(SDL_CONTROLLER_AXIS_LEFTX, 32767), 1.0f);
    EXPECT_FLOAT_EQ(NormaliseControllerAxis(SDL_CONTROLLER_AXIS_LEFTX, -32768), -1.0f);
    EXPECT_FLOAT_EQ(NormaliseControllerAxis(SDL_CONTROLLER_AXIS_LEFTX, 3000), 0.0f);
    EXPECT_FLOAT_EQ(NormaliseControllerAxis(SDL_CONTROLLER_AXIS_LEFTX, -3000), 0.0f);
    // Up on the stick is positive.
    EXPECT_FLOAT_EQ(NormaliseControllerAxis(SDL_CONTROLLER_AXIS_LEFTY, -32768), 1.0f);
    EXPECT_FLOAT_EQ(NormaliseControllerAxis(SDL_CONTROLLER_AXIS_RIGHTY, 32767), -1.0f);
    // Just past the dead zone the output starts near 0, half way out it is below one half.
    const float JustPast = NormaliseControllerAxis(SDL_CONTROLLER_AXIS_RIGHTX, 6800);
    EXPECT_GT(JustPast, 0.0f);
    EXPECT_LT(JustPast, 0.02f);
    // The values fit a dead zone of about 0.2 with the remainder stretched back to full range:
    // half way out gives (0.5 - 0.2) / 0.8 = 0.375.
    EXPECT_NEAR(NormaliseControllerAxis(SDL_CONTROLLER_AXIS_RIGHTX, 16384), 0.375f, 0.01f);
    EXPECT_FLOAT_EQ(NormaliseControllerAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767), 1.0f);
    EXPECT_FLOAT_EQ(NormaliseControllerAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0), 0.0f);
    // With the sticks' stretching a half-pulled trigger would give about 0.375, so this bound
    // shows that triggers are not treated that way.
    EXPECT_GT(NormaliseControllerAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 16384), 0.45f);
}

#pragma once

#include <SDL.h>

// Names of the engine's keys (EKeys) for SDL's keys, mouse buttons and game-controller inputs; null for an
// input the game has no key for.
const char* GetKeyNameOfKeycode(SDL_Keycode Keycode);
const char* GetKeyNameOfMouseButton(Uint8 Button);
const char* GetKeyNameOfControllerButton(SDL_GameControllerButton Button);
const char* GetKeyNameOfControllerAxis(SDL_GameControllerAxis Axis);

// The digital key a trigger presses when pulled past half way.
const char* GetKeyNameOfTriggerButton(SDL_GameControllerAxis Axis);

// Raw stick or trigger reading to the engine's range: sticks -1..1 with up positive, triggers 0..1, and
// readings inside the dead zone as 0 (rescaled so that the output still starts at 0 at the dead zone's edge).
float NormaliseControllerAxis(SDL_GameControllerAxis Axis, Sint16 Value);

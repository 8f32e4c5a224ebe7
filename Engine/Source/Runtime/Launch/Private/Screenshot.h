#pragma once

#include <SDL.h>

#include <string>

// Reads Area of the renderer's output and writes it as a PNG, creating missing folders; a regular file is
// replaced whole or not at all. False with the file and the reason in OutError when it cannot be written
// completely.
bool SaveScreenshot(SDL_Renderer* Renderer, const SDL_Rect& Area, const std::string& Path,
                    std::string& OutError);

#pragma once

#include <SDL.h>

#include <string>

// Reads Area of the renderer's output and writes it as a PNG, creating missing folders. False with the file
// named in OutError when it cannot be written.
bool SaveScreenshot(SDL_Renderer* Renderer, const SDL_Rect& Area, const std::string& Path,
                    std::string& OutError);

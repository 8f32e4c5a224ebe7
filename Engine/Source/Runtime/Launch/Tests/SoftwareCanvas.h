/*
 * Pairs an SDL surface with a software renderer that draws into it, so tests can render without a
 * window and read pixels straight from memory.
 */
#pragma once

#include <SDL.h>

// A small software render target whose pixels the tests read back.
struct FSoftwareCanvas
{
    SDL_Surface* Surface = nullptr;
    SDL_Renderer* Renderer = nullptr;

    FSoftwareCanvas(const int Width, const int Height)
    {
        Surface = SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, SDL_PIXELFORMAT_ARGB8888);
        Renderer = SDL_CreateSoftwareRenderer(Surface);
        SDL_SetRenderDrawBlendMode(Renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(Renderer, 0, 0, 0, 255);
        SDL_RenderClear(Renderer);
    }
    ~FSoftwareCanvas()
    {
        // The renderer draws into the surface, so it has to go first.
        SDL_DestroyRenderer(Renderer);
        SDL_FreeSurface(Surface);
    }
    // A copy would destroy the same renderer and surface twice.
    FSoftwareCanvas(const FSoftwareCanvas&) = delete;
    FSoftwareCanvas& operator=(const FSoftwareCanvas&) = delete;

    SDL_Color At(const int X, const int Y) const
    {
        // The pitch is a row's length in bytes and may include padding, so it is divided by the 4
        // bytes of a pixel instead of using the width. X and Y must lie inside the surface.
        const Uint32 Pixel = static_cast<const Uint32*>(Surface->pixels)[Y * (Surface->pitch / 4) + X];
        SDL_Color Color;
        SDL_GetRGBA(Pixel, Surface->format, &Color.r, &Color.g, &Color.b, &Color.a);
        return Color;
    }
};

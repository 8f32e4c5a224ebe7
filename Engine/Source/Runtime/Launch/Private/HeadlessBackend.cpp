/*
 * Creates the in-memory surface and the software renderer that draws into it, and releases both at
 * the end.
 */
#include "HeadlessBackend.h"

FHeadlessBackend::~FHeadlessBackend()
{
    // The renderer draws into the surface, so it has to go first.
    SDL_DestroyRenderer(Renderer);
    SDL_FreeSurface(Surface);
}

bool FHeadlessBackend::Initialize(std::string& OutError)
{
    Surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(FLetterbox::FieldWidth),
                                             static_cast<int>(FLetterbox::FieldHeight), 32,
                                             SDL_PIXELFORMAT_ARGB8888);
    Renderer = Surface != nullptr ? SDL_CreateSoftwareRenderer(Surface) : nullptr;
    if (Renderer == nullptr)
    {
        OutError = std::string("cannot make the software renderer: ") + SDL_GetError();
        return false;
    }
    return true;
}

#pragma once

#include "Letterbox.h"

#include <SDL.h>

#include <string>

class FInputRouter;

// Where frames are drawn and input comes from: a desktop window, or a surface in memory.
class ILaunchBackend
{
public:
    virtual ~ILaunchBackend() = default;

    // False with a message for the user when the backend cannot start.
    virtual bool Initialize(std::string& OutError) = 0;
    virtual SDL_Renderer* GetRenderer() const = 0;
    // Where the field sits in the renderer's output, in output pixels.
    virtual FLetterbox GetOutputLetterbox() const = 0;
    // Hands pending device input to the router; false once the user closed the window.
    virtual bool PumpEvents(FInputRouter& Router) = 0;
    // A window shows every frame; a memory surface is drawn only for the frames somebody looks at.
    virtual bool DrawsEveryFrame() const = 0;
    virtual void Present() = 0;

    // The field's rectangle in the output, for screenshots.
    SDL_Rect GetFieldRect() const
    {
        const FLetterbox Box = GetOutputLetterbox();
        return SDL_Rect{static_cast<int>(Box.OffsetX + 0.5f), static_cast<int>(Box.OffsetY + 0.5f),
                        static_cast<int>(FLetterbox::FieldWidth * Box.Scale + 0.5f),
                        static_cast<int>(FLetterbox::FieldHeight * Box.Scale + 0.5f)};
    }
};

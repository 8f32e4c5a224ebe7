#pragma once

#include "LaunchBackend.h"

#include <string>
#include <utility>

// A resizable window showing the field letterboxed, presented in step with the display, with a fullscreen
// toggle on F11 and Alt+Enter; keyboard, mouse, text input and game controllers.
class FDesktopBackend : public ILaunchBackend
{
public:
    explicit FDesktopBackend(std::string InTitle) : Title(std::move(InTitle)) {}
    ~FDesktopBackend() override;
    FDesktopBackend(const FDesktopBackend&) = delete;
    FDesktopBackend& operator=(const FDesktopBackend&) = delete;

    bool Initialize(std::string& OutError) override;
    SDL_Renderer* GetRenderer() const override { return Renderer; }
    FLetterbox GetOutputLetterbox() const override;
    bool PumpEvents(FInputRouter& Router) override;
    bool DrawsEveryFrame() const override { return true; }
    void Present() override;

    void ShowMouseCursor(bool bShow);

private:
    FLetterbox GetWindowLetterbox() const;
    void ToggleFullscreen();

    const std::string Title;
    bool bInitializedVideo = false;
    bool bInitializedControllers = false;
    SDL_Window* Window = nullptr;
    SDL_Renderer* Renderer = nullptr;
    int CursorShown = -1;
};

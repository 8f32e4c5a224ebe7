#include "DesktopBackend.h"

#include "InputRouter.h"

#include <SDL_hints.h>

#include <algorithm>
#include <cstring>
#include <strings.h>

namespace
{
// SDL falls back to these when it finds no display: a window on them is never seen.
bool IsInvisibleVideoDriver(const char* Driver)
{
    return Driver != nullptr && (strcasecmp(Driver, "offscreen") == 0 || strcasecmp(Driver, "dummy") == 0);
}

// Whether the user asked for Driver by name (SDL_VIDEODRIVER may hold a comma-separated list).
bool WasVideoDriverChosen(const char* Driver)
{
    const char* const Chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (Chosen == nullptr)
    {
        return false;
    }
    const size_t Length = std::strlen(Driver);
    for (const char* Start = Chosen; *Start != '\0';)
    {
        const char* const Comma = std::strchr(Start, ',');
        const size_t Size = Comma != nullptr ? static_cast<size_t>(Comma - Start) : std::strlen(Start);
        if (Size == Length && strncasecmp(Start, Driver, Length) == 0)
        {
            return true;
        }
        Start += Comma != nullptr ? Size + 1 : Size;
    }
    return false;
}

// Frees the text SDL allocated for an event that carries its own (files or text dropped on the window, long
// compositions of an input method), which the game does not read; true for such an event.
bool FreeEventPayload(const SDL_Event& Event)
{
    switch (Event.type)
    {
    case SDL_DROPFILE:
    case SDL_DROPTEXT:
        SDL_free(Event.drop.file);
        return true;
    case SDL_TEXTEDITING_EXT:
        SDL_free(Event.editExt.text);
        return true;
    default:
        return false;
    }
}
} // namespace

FDesktopBackend::~FDesktopBackend()
{
    if (bInitializedVideo)
    {
        SDL_StopTextInput();
    }
    SDL_DestroyRenderer(Renderer);
    SDL_DestroyWindow(Window);
    if (bInitializedControllers)
    {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    if (bInitializedVideo)
    {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

bool FDesktopBackend::Initialize(std::string& OutError)
{
    const auto NoDisplay = [&OutError](const char* What)
    {
        OutError = std::string("no display to open the window on (") + What + ": " + SDL_GetError() +
                   "); run with --headless to play without one";
        return false;
    };
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    {
        return NoDisplay("SDL video");
    }
    bInitializedVideo = true;
    const char* const Driver = SDL_GetCurrentVideoDriver();
    if (IsInvisibleVideoDriver(Driver) && !WasVideoDriverChosen(Driver))
    {
        OutError = std::string("no display to open the window on (SDL found only its '") + Driver +
                   "' video driver); run with --headless to play without one";
        return false;
    }
    if (SDL_GetNumVideoDisplays() < 1)
    {
        return NoDisplay("no video display");
    }
    // Controllers are welcome but not needed.
    bInitializedControllers = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;

    // A 16:9 window of about three quarters of the desktop.
    int Width = 1280;
    int Height = 720;
    SDL_Rect Usable;
    if (SDL_GetDisplayUsableBounds(0, &Usable) == 0 && Usable.w > 0 && Usable.h > 0)
    {
        Width = std::max(480, std::min(Usable.w * 3 / 4, Usable.h * 3 / 4 * 16 / 9));
        Height = Width * 9 / 16;
    }
    Window = SDL_CreateWindow(Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Width, Height,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (Window == nullptr)
    {
        return NoDisplay("window");
    }
    SDL_SetWindowMinimumSize(Window, 320, 180);
    Renderer = SDL_CreateRenderer(Window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (Renderer == nullptr)
    {
        Renderer = SDL_CreateRenderer(Window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_PRESENTVSYNC);
    }
    if (Renderer == nullptr)
    {
        OutError = std::string("cannot make a renderer for the window: ") + SDL_GetError();
        return false;
    }
    SDL_StartTextInput();
    return true;
}

FLetterbox FDesktopBackend::GetOutputLetterbox() const
{
    int Width = 0;
    int Height = 0;
    SDL_GetRendererOutputSize(Renderer, &Width, &Height);
    return FLetterbox::Fit(static_cast<float>(Width), static_cast<float>(Height));
}

FLetterbox FDesktopBackend::GetWindowLetterbox() const
{
    int Width = 0;
    int Height = 0;
    SDL_GetWindowSize(Window, &Width, &Height);
    return FLetterbox::Fit(static_cast<float>(Width), static_cast<float>(Height));
}

void FDesktopBackend::ToggleFullscreen()
{
    const bool bFullscreen = (SDL_GetWindowFlags(Window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(Window, bFullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool FDesktopBackend::PumpEvents(FInputRouter& Router)
{
    bool bOpen = true;
    // Presses of the toggle within one frame are folded into one change: a window manager can take a
    // while to answer each change, and a burst of presses would stall the frame for all of them.
    bool bToggleFullscreen = false;
    const FLetterbox WindowLetterbox = GetWindowLetterbox();
    SDL_Event Event;
    while (SDL_PollEvent(&Event) != 0)
    {
        if (FreeEventPayload(Event))
        {
            continue;
        }
        if (Event.type == SDL_QUIT ||
            (Event.type == SDL_WINDOWEVENT && Event.window.event == SDL_WINDOWEVENT_CLOSE))
        {
            bOpen = false;
            continue;
        }
        if (Event.type == SDL_KEYDOWN)
        {
            const SDL_Keycode Key = Event.key.keysym.sym;
            const bool bAltEnter =
                (Key == SDLK_RETURN || Key == SDLK_KP_ENTER) && (Event.key.keysym.mod & KMOD_ALT);
            if (Key == SDLK_F11 || bAltEnter)
            {
                if (Event.key.repeat == 0)
                {
                    bToggleFullscreen = !bToggleFullscreen;
                }
                continue;
            }
        }
        Router.HandleEvent(Event, WindowLetterbox);
    }
    if (bToggleFullscreen)
    {
        ToggleFullscreen();
    }
    return bOpen;
}

void FDesktopBackend::Present()
{
    SDL_RenderPresent(Renderer);
    // A hidden window may not wait for the display; the game goes on, without spinning a core.
    if ((SDL_GetWindowFlags(Window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0)
    {
        SDL_Delay(15);
    }
}

void FDesktopBackend::ShowMouseCursor(const bool bShow)
{
    if (CursorShown != static_cast<int>(bShow))
    {
        CursorShown = static_cast<int>(bShow);
        SDL_ShowCursor(bShow ? SDL_ENABLE : SDL_DISABLE);
    }
}

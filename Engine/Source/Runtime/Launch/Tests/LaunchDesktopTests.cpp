#include "LaunchProgram.h"
#include "LaunchTestView.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
int32 RunArgs(std::vector<std::string> Args)
{
    Args.insert(Args.begin(), "Rocks");
    std::vector<char*> Argv;
    for (std::string& Arg : Args)
    {
        Argv.push_back(Arg.data());
    }
    Argv.push_back(nullptr);
    return RunProgram(static_cast<int>(Args.size()), Argv.data());
}

// Sets an environment variable (or unsets it for null) for the scope.
struct FScopedEnvironment
{
    std::string Name;
    std::string Old;
    bool bHadOld = false;

    FScopedEnvironment(const char* InName, const char* Value) : Name(InName)
    {
        if (const char* const Existing = std::getenv(InName))
        {
            Old = Existing;
            bHadOld = true;
        }
        Value ? setenv(InName, Value, 1) : unsetenv(InName);
    }
    ~FScopedEnvironment() { bHadOld ? setenv(Name.c_str(), Old.c_str(), 1) : unsetenv(Name.c_str()); }
};
} // namespace

// Run by the CTest that starts the suite under xvfb-run; skipped elsewhere.
TEST(LaunchDesktop, OpensAWindowRunsAFewFramesAndQuits)
{
    if (std::getenv("LAUNCH_DESKTOP_TEST") == nullptr || std::getenv("DISPLAY") == nullptr)
    {
        GTEST_SKIP() << "needs an X display (the LaunchDesktopUnderXvfb test provides one)";
    }
    const FScopedLaunchTestStartup Startup;
    const std::string Shot =
        (std::filesystem::temp_directory_path() / ("launch-desktop-" + std::to_string(getpid()) + ".png"))
            .string();
    ASSERT_EQ(RunArgs({"--frames", "10", "--screenshot", "8:" + Shot}), 0);
    EXPECT_EQ(ULaunchTestView::Observed.Ticks, 10);
    // Measured frame times, each within the cap.
    for (const float DeltaTime : ULaunchTestView::Observed.DeltaTimes)
    {
        EXPECT_GT(DeltaTime, 0.f);
        EXPECT_LE(DeltaTime, 0.1f);
    }

    // The window's picture holds the field at the window's scale: the green box sits at the same fraction.
    SDL_Surface* const Loaded = IMG_Load(Shot.c_str());
    ASSERT_NE(Loaded, nullptr) << IMG_GetError();
    SDL_Surface* const Picture = SDL_ConvertSurfaceFormat(Loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(Loaded);
    EXPECT_NEAR(static_cast<float>(Picture->w) / Picture->h, 16.f / 9.f, 0.02f);
    const int X = Picture->w * 1050 / 1920;
    const int Y = Picture->h * 150 / 1080;
    const Uint8* const Pixel = static_cast<const Uint8*>(Picture->pixels) + Y * Picture->pitch + X * 4;
    EXPECT_LT(Pixel[0], 10);
    EXPECT_GT(Pixel[1], 245);
    EXPECT_LT(Pixel[2], 10);
    SDL_FreeSurface(Picture);
    std::filesystem::remove(Shot);
}

namespace
{
Uint32 GWindowFlagsAfterToggle = 0;
Uint32 GWindowFlagsAfterSecondToggle = 0;

void PushKey(const SDL_Keycode Key, const Uint16 Modifiers)
{
    for (const Uint32 Type : {SDL_KEYDOWN, SDL_KEYUP})
    {
        SDL_Event Event{};
        Event.type = Type;
        Event.key.windowID = 1;
        Event.key.keysym.sym = Key;
        Event.key.keysym.mod = Modifiers;
        SDL_PushEvent(&Event);
    }
}

// Drives the window from inside the run: F11, then Alt+Enter, then a close request.
void ToggleThenClose(const int32 TicksBefore)
{
    SDL_Window* const Window = SDL_GetWindowFromID(1);
    switch (TicksBefore)
    {
    case 2:
        PushKey(SDLK_F11, KMOD_NONE);
        break;
    case 6:
        GWindowFlagsAfterToggle = Window != nullptr ? SDL_GetWindowFlags(Window) : 0;
        PushKey(SDLK_RETURN, KMOD_LALT);
        break;
    case 10:
    {
        GWindowFlagsAfterSecondToggle = Window != nullptr ? SDL_GetWindowFlags(Window) : ~0u;
        SDL_Event Quit{};
        Quit.type = SDL_QUIT;
        SDL_PushEvent(&Quit);
        break;
    }
    default:
        break;
    }
}
} // namespace

TEST(LaunchDesktop, FullscreenTogglesOnF11AndAltEnterAndClosingEndsTheRun)
{
    if (std::getenv("LAUNCH_DESKTOP_TEST") == nullptr || std::getenv("DISPLAY") == nullptr)
    {
        GTEST_SKIP() << "needs an X display (the LaunchDesktopUnderXvfb test provides one)";
    }
    const FScopedLaunchTestStartup Startup;
    ULaunchTestView::TickHook = ToggleThenClose;
    ASSERT_EQ(RunArgs({"--frames", "200"}), 0);
    EXPECT_NE(GWindowFlagsAfterToggle & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);
    EXPECT_EQ(GWindowFlagsAfterSecondToggle & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);
    // The close request, pushed during the 11th frame, is read at the start of the 12th, which still runs.
    EXPECT_EQ(ULaunchTestView::Observed.Ticks, 12);
    // The toggles are the window's: the game's Enter binding heard nothing.
    EXPECT_EQ(ULaunchTestView::Observed.EnterPresses, 0);
}

TEST(LaunchDesktopWithoutDisplay, SaysSoAndNamesHeadlessUnlessAnInvisibleDriverWasChosen)
{
    // Without a driver named, SDL falls back to drawing off screen: a window nobody sees is no display.
    // Named, an invisible driver runs; the dummy one stands for both, since the off-screen one loads a GL
    // library whose allocations the leak checker cannot name.
    const struct
    {
        const char* Driver;
        int32 Status;
    } Cases[] = {{nullptr, 1}, {"x11", 1}, {"dummy", 0}};
    const FScopedEnvironment NoX("DISPLAY", nullptr);
    const FScopedEnvironment NoWayland("WAYLAND_DISPLAY", nullptr);
    const FScopedEnvironment Silent("SDL_AUDIODRIVER", "dummy");
    for (const auto& Case : Cases)
    {
        const std::string Name = Case.Driver != nullptr ? Case.Driver : "(none)";
        const FScopedLaunchTestStartup Startup;
        const FScopedEnvironment Driver("SDL_VIDEODRIVER", Case.Driver);
        testing::internal::CaptureStderr();
        EXPECT_EQ(RunArgs({"--frames", "3"}), Case.Status) << Name;
        const std::string Errors = testing::internal::GetCapturedStderr();
        if (Case.Status != 0)
        {
            EXPECT_NE(Errors.find("no display"), std::string::npos) << Name << ": " << Errors;
            EXPECT_NE(Errors.find("--headless"), std::string::npos) << Name << ": " << Errors;
            EXPECT_EQ(ULaunchTestView::Observed.Ticks, 0) << Name;
        }
        else
        {
            EXPECT_EQ(ULaunchTestView::Observed.Ticks, 3) << Name;
        }
    }
}

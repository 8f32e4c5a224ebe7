/*
 * Carries a run from start-up through its frames to the exit code. Run calls Start, then repeats
 * RunFrame and WriteTrace until the window closes, a quit is requested or the frame limit is
 * reached. Errors travel up as false with a message, and Run alone prints it and returns 1.
 * Shutdown runs from the destructor, so it must cope with a start-up that stopped at any step. The
 * frame number ties scripted inputs, screenshots and trace lines together.
 */
#include "EngineLoop.h"

#include "App.h"
#include "AudioDevice.h"
#include "DesktopBackend.h"
#include "GameTrace.h"
#include "GameViewportClient.h"
#include "HeadlessBackend.h"
#include "InputRouter.h"
#include "LevelStartup.h"
#include "LogMacros.h"
#include "PlayerController.h"
#include "RunFiles.h"
#include "SDLFontMeasure.h"
#include "SDLMixerAudioDevice.h"
#include "SDLTextCache.h"
#include "Screenshot.h"
#include "SlateApplication.h"
#include "SlateFontMeasure.h"
#include "SlateSDLRenderer.h"
#include "UObjectGlobals.h"
#include "UObjectRegistry.h"
#include "World.h"

#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

namespace
{
std::string CannotWriteTrace(const std::string& Path, const std::string& Reason)
{
    return "cannot write the trace file " + Path + ": " + Reason;
}

// The shift folds the upper half of the mixed clock values into the lower one, because the cast to
// 32 bits would otherwise drop it.
int32 SeedFromClock()
{
    const auto Ticks = std::chrono::steady_clock::now().time_since_epoch().count() ^
                       std::chrono::system_clock::now().time_since_epoch().count();
    return static_cast<int32>(static_cast<uint64>(Ticks) ^ (static_cast<uint64>(Ticks) >> 32));
}
} // namespace

// Options is held by reference, so the caller's object must outlive the loop. The screenshots are
// copied because they get sorted: requests for frames 5, 2, 5 become 2, 5, 5, with the two for
// frame 5 still in the order given.
FEngineLoop::FEngineLoop(const FLaunchOptions& InOptions) : Options(InOptions)
{
    Screenshots = Options.Screenshots;
    std::stable_sort(Screenshots.begin(), Screenshots.end(),
                     [](const FScreenshotRequest& A, const FScreenshotRequest& B)
                     { return A.Frame < B.Frame; });
}

FEngineLoop::~FEngineLoop()
{
    Shutdown();
}

bool FEngineLoop::Start(std::string& OutError)
{
    // Every run seeds the one random sequence, from the command line or the clock.
    FMath::RandInit(Options.Seed ? static_cast<int32>(*Options.Seed) : SeedFromClock());
    // The quit flag and the recording device are global, so leftovers of an earlier run in the
    // same process are cleared before anything can use them.
    FApp::ResetQuitRequest();
    FAudioDevice::GetRecordingDevice().Reset();
    if (!OpenRunFiles(OutError) || !StartVideo(OutError))
    {
        return false;
    }
    StartAudio();
    return StartGame(OutError);
}

bool FEngineLoop::OpenRunFiles(std::string& OutError)
{
    // Both overrides must be in place before ProjectSavedDir is called below, or the checks would
    // look at the default folder.
    if (!Options.SavedDir.empty())
    {
        FPaths::SetProjectSavedDirOverride(FString::FromUTF8(Options.SavedDir.c_str()));
    }
    if (!Options.ContentDir.empty())
    {
        FPaths::SetProjectContentDirOverride(FString::FromUTF8(Options.ContentDir.c_str()));
    }

    const std::string SavedDir = FPaths::ProjectSavedDir().ToUTF8();
    if (SavedDir.empty())
    {
        OutError =
            "no folder for the saved data: neither XDG_DATA_HOME, HOME nor the account's home folder is an "
            "absolute path in UTF-8; set one or give --saved-dir";
        return false;
    }
    if (!CheckRunFiles(Options, SavedDir, OutError))
    {
        return false;
    }

    if (!Options.InputScriptPath.empty() && !Script.LoadFile(Options.InputScriptPath, OutError))
    {
        return false;
    }
    if (!Options.TracePath.empty())
    {
        std::string Reason;
        Trace = OpenTraceStream(Options.TracePath, Reason);
        if (Trace == nullptr)
        {
            OutError = CannotWriteTrace(Options.TracePath, Reason);
            return false;
        }
    }
    return true;
}

bool FEngineLoop::StartVideo(std::string& OutError)
{
    // With no flags SDL starts no subsystem here; the window backend starts video and controllers
    // itself, and a headless run needs no display.
    if (SDL_Init(0) != 0)
    {
        OutError = std::string("cannot start SDL: ") + SDL_GetError();
        return false;
    }
    bStartedSDL = true;
    TextCache = std::make_unique<FSDLTextCache>();
    if (!TextCache->Initialize(OutError))
    {
        return false;
    }
    if (Options.bHeadless)
    {
        Backend = std::make_unique<FHeadlessBackend>();
    }
    else
    {
        auto Window = std::make_unique<FDesktopBackend>(Options.ProgramName);
        // Desktop is a second, non-owning pointer to the backend, kept for the cursor call that
        // ILaunchBackend is not used for. It stays null in a headless run.
        Desktop = Window.get();
        Backend = std::move(Window);
    }
    if (!Backend->Initialize(OutError))
    {
        return false;
    }
    // The renderer and the font measure both refer to the text cache, so the cache has to outlive
    // them; Shutdown keeps to that order.
    Renderer = std::make_unique<FSlateSDLRenderer>(Backend->GetRenderer(), *TextCache);
    FontMeasure = MakeShared<FSDLFontMeasure>(*TextCache);
    FSlateFontMeasure::SetFontMeasure(FontMeasure);
    return true;
}

void FEngineLoop::StartAudio()
{
    // Headless plays stay with the engine's recorder; without an audio output the window is silent.
    if (Options.bHeadless)
    {
        return;
    }
    Audio = std::make_unique<FSDLMixerAudioDevice>();
    std::string AudioError;
    if (Audio->Open(AudioError))
    {
        // The global device is only a raw pointer into Audio, so it has to be unset before Audio
        // is destroyed.
        FAudioDevice::Set(Audio.get());
    }
    else
    {
        PrintProgramMessage(Options.ProgramName, AudioError + "; playing without sound");
        Audio.reset();
    }
}

bool FEngineLoop::StartGame(std::string& OutError)
{
    World = UWorld::CreateGameWorld();
    Router = std::make_unique<FInputRouter>(*World);
    bool bStartupRegistered = false;
    int32 StartupErrors = 0;
    {
        // The content reports a missing or unreadable file as an error in the log; the run cannot go on.
        FLogCapture Capture(true);
        bStartupRegistered = FLevelStartup::Run(*World);
        StartupErrors = Capture.CountAtLeast(ELogVerbosity::Error);
    }
    if (!bStartupRegistered)
    {
        OutError = "no level start-up is registered: the program has nothing to run";
        return false;
    }
    if (StartupErrors > 0)
    {
        OutError = "the level start-up failed (see the errors above)";
        return false;
    }

    // The owners are read only after the level start-up has run, since that is where the content
    // can add the tickables the script is to act on.
    const TArray<UObject*> Targets = World->GetGameViewport()->GetTickableOwners();
    return ScriptPlayer.Prepare(Script, Targets, OutError);
}

void FEngineLoop::PaintViewport()
{
    World->GetGameViewport()->PaintViewportWidgets(Elements);
}

bool FEngineLoop::IsScreenshotDue(const int64 Frame) const
{
    // Equality is enough because the list is sorted and frames go up by one from 1. The size check
    // comes first, so the index is valid once all requests are served.
    return NextScreenshot < Screenshots.size() && Screenshots[NextScreenshot].Frame == Frame;
}

bool FEngineLoop::DrawFrame(const int64 Frame, std::string& OutError)
{
    // A headless frame without a screenshot skips only the drawing; its widgets have already
    // ticked and painted.
    if (!Backend->DrawsEveryFrame() && !IsScreenshotDue(Frame))
    {
        return true;
    }
    Renderer->Render(Elements, Backend->GetOutputLetterbox());
    // Several requests may name the same frame, so the loop saves each of them from the one
    // rendered picture. This happens before Present, because SDL does not keep the back buffer's
    // contents valid after presenting.
    for (; IsScreenshotDue(Frame); ++NextScreenshot)
    {
        if (!SaveScreenshot(Backend->GetRenderer(), Backend->GetFieldRect(), Screenshots[NextScreenshot].Path,
                            OutError))
        {
            return false;
        }
    }
    Backend->Present();
    return true;
}

bool FEngineLoop::WriteTrace(const int64 Frame, const double Time, std::string& OutError)
{
    if (Trace == nullptr)
    {
        return true;
    }
    // The reporter's object joins the frame's own fields: {"frame":N,"time":T,...}.
    const std::string State = FGameTrace::Report().ToUTF8();
    // Takes what lies between the outermost braces. For frame 3 at time 0.5, {"state":2} gives
    // {"frame":3,"time":0.500000,"state":2}. An empty {} or a report without braces leaves Fields
    // empty, and the comma is then dropped to keep the line valid JSON.
    size_t Open = State.find('{');
    size_t Close = State.rfind('}');
    std::string Fields;
    if (Open != std::string::npos && Close != std::string::npos && Close > Open)
    {
        Fields = State.substr(Open + 1, Close - Open - 1);
        const size_t First = Fields.find_first_not_of(" \t\r\n");
        Fields = First == std::string::npos ? std::string() : Fields.substr(First);
    }
    std::fprintf(Trace, "{\"frame\":%lld,\"time\":%s%s%s}\n", static_cast<long long>(Frame),
                 FGameTrace::Number(Time, 6).ToUTF8().c_str(), Fields.empty() ? "" : ",", Fields.c_str());
    if (std::ferror(Trace) != 0)
    {
        OutError = CannotWriteTrace(Options.TracePath, std::strerror(errno));
        return false;
    }
    return true;
}

bool FEngineLoop::RunFrame(const int64 Frame, const float DeltaTime, bool& bOutWindowOpen,
                           std::string& OutError)
{
    // Device events come before scripted ones, and both before the ticks, so input takes effect in
    // the same frame. A closed window is only noted here; the frame still runs to its end.
    bOutWindowOpen = Backend->PumpEvents(*Router);
    if (!ScriptPlayer.PlayFrame(
            Frame, [this](const FKey& Key) { Router->TapKey(Key); },
            [this](const FString& Text) { Router->TypeCharacters(Text); }, OutError))
    {
        return false;
    }

    UGameViewportClient* const Viewport = World->GetGameViewport();
    Viewport->TickViewportWidgets(FGeometry::MakeRoot(UGameViewportClient::GetViewportSize()), DeltaTime);
    PaintViewport();
    if (Desktop != nullptr)
    {
        const APlayerController* const Player = World->GetFirstPlayerController();
        // Without a player controller the cursor stays visible. The call can be made each frame,
        // as the backend passes only changes on to SDL.
        Desktop->ShowMouseCursor(Player == nullptr || Player->bShowMouseCursor);
    }
    if (!DrawFrame(Frame, OutError))
    {
        return false;
    }
    // Comes after DrawFrame, since the renderer draws its text through this cache.
    TextCache->EndFrame();
    // The frame is over: nothing holds a widget it took off a panel in this frame any more.
    CollectGarbage();
    return true;
}

int32 FEngineLoop::Run()
{
    // Every error ends the run with one line.
    const auto Fail = [this](const std::string& Message)
    {
        PrintProgramMessage(Options.ProgramName, Message);
        return 1;
    };
    std::string Error;
    if (!Start(Error))
    {
        return Fail(Error);
    }

    // An error the game logs while it plays (a high-score table it could not save, say) lets the run go on
    // but fails it at the end: the log line has said what went wrong.
    const int64 ErrorsBeforePlay = FLogOutput::GetErrorCount();
    const bool bFixedStep = Options.bHeadless || Options.FixedDeltaTime.has_value();
    const double FixedStep = Options.GetFixedStep();
    double Time = 0.0;
    int64 Frame = 0;
    Uint64 LastCounter = SDL_GetPerformanceCounter();
    const double CounterFrequency = static_cast<double>(SDL_GetPerformanceFrequency());
    bool bRunning = true;
    while (bRunning)
    {
        ++Frame;
        double DeltaTime = FixedStep;
        if (!bFixedStep)
        {
            const Uint64 Counter = SDL_GetPerformanceCounter();
            // The first frame has no earlier frame to measure from and takes the fixed step. Later
            // ones take the measured time, capped so that a long stall does not become one huge
            // step.
            DeltaTime = Frame == 1 ? FixedStep
                                   : std::min(MaxFrameDeltaTime, (Counter - LastCounter) / CounterFrequency);
            LastCounter = Counter;
        }
        Time += DeltaTime;

        bool bWindowOpen = true;
        if (!RunFrame(Frame, static_cast<float>(DeltaTime), bWindowOpen, Error) ||
            !WriteTrace(Frame, Time, Error))
        {
            return Fail(Error);
        }
        // Checked after the frame, so a limit of 3 runs frames 1, 2 and 3, and at least one frame
        // is always played.
        bRunning = bWindowOpen && !FApp::IsQuitRequested() && !(Options.Frames && Frame >= *Options.Frames);
    }
    // The last lines are still buffered: a write error may only show when they go out.
    if (Trace != nullptr && std::fflush(Trace) != 0)
    {
        return Fail(CannotWriteTrace(Options.TracePath, std::strerror(errno)));
    }

    // A request still waiting means the run ended before its frame; this is an error, so that a
    // caller does not go looking for a picture that was never written.
    if (NextScreenshot < Screenshots.size())
    {
        return Fail("the run ended after frame " + std::to_string(Frame) +
                    ", before the screenshot of frame " + std::to_string(Screenshots[NextScreenshot].Frame) +
                    " (" + Screenshots[NextScreenshot].Path + ")");
    }
    return FLogOutput::GetErrorCount() == ErrorsBeforePlay ? 0 : 1;
}

// Releases things roughly in reverse order of their creation. Each step tolerates a part that was
// never made, and the pointers are cleared along the way, so a second call finds nothing left to
// free.
void FEngineLoop::Shutdown()
{
    if (Trace != nullptr)
    {
        std::fclose(Trace);
        Trace = nullptr;
    }
    // The router was built on the world, so it goes before the world's objects are destroyed.
    Router.reset();
    FSlateApplication::Get().ClearKeyboardFocus();
    // Textures go before the objects they were uploaded from; converted sounds while the mixer is open.
    Renderer.reset();
    if (World != nullptr)
    {
        World = nullptr;
        FUObjectRegistry::ShutdownAll();
    }
    FAudioDevice::Set(nullptr);
    FAudioDevice::GetRecordingDevice().Reset();
    Audio.reset();
    if (FontMeasure)
    {
        FSlateFontMeasure::SetFontMeasure(nullptr);
        FontMeasure.Reset();
    }
    // The backend owns the SDL renderer that the Slate renderer drew with, so it goes after it,
    // and Desktop must not be used from here on.
    Backend.reset();
    Desktop = nullptr;
    TextCache.reset();
    if (bStartedSDL)
    {
        SDL_Quit();
        bStartedSDL = false;
    }
    // The overrides are global too; an empty string undoes what OpenRunFiles set, so a later run
    // starts from the defaults.
    FPaths::SetProjectSavedDirOverride(FString());
    FPaths::SetProjectContentDirOverride(FString());
    FApp::ResetQuitRequest();
}

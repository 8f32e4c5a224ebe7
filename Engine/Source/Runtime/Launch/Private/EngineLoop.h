#pragma once

#include "CoreMinimal.h"
#include "InputScript.h"
#include "InputScriptPlayer.h"
#include "LaunchOptions.h"
#include "SlateWindowElementList.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

class FDesktopBackend;
class FInputRouter;
class FSDLFontMeasure;
class FSDLMixerAudioDevice;
class FSDLTextCache;
class FSlateSDLRenderer;
class ILaunchBackend;
class UWorld;

// The program's frame loop, on one thread. Start-up: the world with its player controller, then the level
// start-up the content registered. Each frame: device events and scripted inputs, the viewport widgets'
// ticks, their prepass and paint into the element list, drawing (every frame in a window, only for
// screenshots headless), present, trace. A quit request or a closed window ends the loop after the frame.
class FEngineLoop
{
public:
    explicit FEngineLoop(const FLaunchOptions& InOptions);
    ~FEngineLoop();
    FEngineLoop(const FEngineLoop&) = delete;
    FEngineLoop& operator=(const FEngineLoop&) = delete;

    // Runs the program to its end: 0 on success, 1 after an error (already printed).
    int32 Run();

private:
    // Start-up, in order; each false with a message ends the run before its first frame.
    bool Start(std::string& OutError);
    // The folder overrides, the checks of the files the command line names, the input script and the trace.
    bool OpenRunFiles(std::string& OutError);
    // SDL, the text cache, the window or headless backend, its renderer and the font measure.
    bool StartVideo(std::string& OutError);
    // The window's sound device; without one the run goes on silent.
    void StartAudio();
    // The world, its input router and the content's level start-up, then the script bound to its widgets.
    bool StartGame(std::string& OutError);
    // One frame; false with a message on an error that ends the run.
    bool RunFrame(int64 Frame, float DeltaTime, bool& bOutWindowOpen, std::string& OutError);
    void PaintViewport();
    // Whether the next screenshot, in frame order, is of this frame.
    bool IsScreenshotDue(int64 Frame) const;
    bool DrawFrame(int64 Frame, std::string& OutError);
    bool WriteTrace(int64 Frame, double Time, std::string& OutError);
    void Shutdown();

    const FLaunchOptions& Options;
    bool bStartedSDL = false;
    std::unique_ptr<FSDLTextCache> TextCache;
    std::unique_ptr<ILaunchBackend> Backend;
    FDesktopBackend* Desktop = nullptr;
    std::unique_ptr<FSlateSDLRenderer> Renderer;
    TSharedPtr<FSDLFontMeasure> FontMeasure;
    std::unique_ptr<FSDLMixerAudioDevice> Audio;
    UWorld* World = nullptr;
    std::unique_ptr<FInputRouter> Router;
    FInputScript Script;
    FInputScriptPlayer ScriptPlayer;
    FSlateWindowElementList Elements;
    std::FILE* Trace = nullptr;
    std::vector<FScreenshotRequest> Screenshots;
    size_t NextScreenshot = 0;
};

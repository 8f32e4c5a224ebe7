// The game's performance figures, run by `make bench` (the default preset's VoidmereBenchmarks).
//
//   BM_Frame/N, BM_BusyFrame/N   one headless frame of the real design in wave 1 with N large rocks and god
//                                mode (busy: the ship firing, up to 30 torpedoes in flight and a burst every
//                                fourth frame). Time is tick plus paint; tick_us and paint_us split it;
//                                ns_per_rock is the frame over N; elements counts what the paint drew
//                                (a handful only when the program found no content to load).
//   BM_CollisionPass             the collision pass alone over a frozen field, by rocks and torpedoes.
//   BM_CanvasArrange/N,          a constraint canvas of N play-object-like children behind two screens at a
//   BM_CanvasPaint/N             higher Z order: its arrange alone, and its prepass and paint.
//   BM_Rasterise1080p            one busy frame's draw list rasterised at 1920 x 1080 by the software
//                                renderer; "ratio" is the project's renderer over a raw SDL replay of the
//                                same geometry calls, measured in the same loop.
//   BM_StartupToFirstFrame       the program started headless to its first frame, as a separate process.
//
// The closing lines print the ratios that matter, each from this one run: the cost per rock at 10,000 rocks
// over that at 1,000 (1.0 means the frame grows linearly with the rocks), and renderer over raw SDL. Absolute
// times depend on the machine; compare ratios, or runs on the same machine.
#include "BenchmarkFigures.h"
#include "BenchmarkGame.h"

#include "UObjectRegistry.h"

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdio>

std::map<std::string, double>& FBenchmarkFigures::Figures()
{
    static std::map<std::string, double> Recorded;
    return Recorded;
}

void FBenchmarkFigures::PrintRatio(const char* Label, const std::string& Numerator,
                                   const std::string& Denominator)
{
    const auto Top = Figures().find(Numerator);
    const auto Bottom = Figures().find(Denominator);
    if (Top != Figures().end() && Bottom != Figures().end() && Bottom->second > 0.0)
    {
        std::printf("%s: %.2f\n", Label, Top->second / Bottom->second);
    }
}

int main(int Argc, char** Argv)
{
    benchmark::Initialize(&Argc, Argv);
    if (benchmark::ReportUnrecognizedArguments(Argc, Argv))
    {
        return 1;
    }
    // The audio device is never opened: plays are recorded, as headless.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    benchmark::RunSpecifiedBenchmarks();
    ReleaseFrameBenchmarkGame();
    FBenchmarkFigures::PrintRatio("Tick+paint per rock, 10000 over 1000 rocks", "quiet/10000", "quiet/1000");
    FBenchmarkFigures::PrintRatio("Busy tick+paint per rock, 10000 over 1000 rocks", "busy/10000",
                                  "busy/1000");
    FBenchmarkFigures::PrintRatio("Renderer over raw SDL, same draw list", "renderer", "raw_sdl");
    benchmark::Shutdown();
    FUObjectRegistry::ShutdownAll();
    SDL_Quit();
    return 0;
}

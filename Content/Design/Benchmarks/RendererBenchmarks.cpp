#include "BenchmarkFigures.h"
#include "BenchmarkGame.h"
#include "HeadlessBackend.h"
#include "SDLTextCache.h"
#include "SlateSDLRenderer.h"

#include <benchmark/benchmark.h>

#include <SDL.h>
#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
// One SDL_RenderGeometry call as the renderer made it.
struct FGeometryCall
{
    SDL_Texture* Texture = nullptr;
    std::vector<SDL_Vertex> Vertices;
    std::vector<int> Indices;
};

using FRenderGeometry = int (*)(SDL_Renderer*, SDL_Texture*, const SDL_Vertex*, int, const int*, int);

std::vector<FGeometryCall>* GRecordedCalls = nullptr;

FRenderGeometry RealRenderGeometry()
{
    static const FRenderGeometry Real =
        reinterpret_cast<FRenderGeometry>(::dlsym(RTLD_NEXT, "SDL_RenderGeometry"));
    if (!Real)
    {
        std::fprintf(stderr, "VoidmereBenchmarks: SDL_RenderGeometry not found in SDL: %s\n", ::dlerror());
        std::exit(1);
    }
    return Real;
}
} // namespace

// The renderer's geometry calls reach SDL through here, so that one frame of them can be recorded and
// replayed straight to SDL. Outside a recording this only forwards.
extern "C" int SDL_RenderGeometry(SDL_Renderer* Renderer, SDL_Texture* Texture, const SDL_Vertex* Vertices,
                                  const int NumVertices, const int* Indices, const int NumIndices)
{
    if (GRecordedCalls)
    {
        FGeometryCall& Call = GRecordedCalls->emplace_back();
        Call.Texture = Texture;
        Call.Vertices.assign(Vertices, Vertices + NumVertices);
        if (Indices)
        {
            Call.Indices.assign(Indices, Indices + NumIndices);
        }
    }
    return RealRenderGeometry()(Renderer, Texture, Vertices, NumVertices, Indices, NumIndices);
}

namespace
{
using FClock = std::chrono::steady_clock;

double SecondsSince(const FClock::time_point Start)
{
    return std::chrono::duration<double>(FClock::now() - Start).count();
}

// The draw list of a busy frame at 100 rocks rasterised into the headless 1920 x 1080 surface, by the
// project's renderer and, alternately in the same loop, by a raw SDL replay of the geometry calls that the
// renderer made for that list. The reported time is the renderer's; "ratio" is renderer over replay.
void BM_Rasterise1080p(benchmark::State& State)
{
    FHeadlessBackend Backend;
    FSDLTextCache TextCache;
    std::string Error;
    if (!Backend.Initialize(Error) || !TextCache.Initialize(Error))
    {
        State.SkipWithError(Error.c_str());
        return;
    }
    SDL_Renderer* const Output = Backend.GetRenderer();
    FSlateSDLRenderer Renderer(Output, TextCache);

    FBenchmarkGame Game(100);
    for (int32 Frame = 0; Frame < 30; ++Frame)
    {
        Game.StirUp();
        Game.Tick();
    }
    Game.Paint();
    const FLetterbox Letterbox = Backend.GetOutputLetterbox();
    // The first render uploads the textures and fills the text cache; the second is recorded.
    Renderer.Render(Game.GetElements(), Letterbox);
    std::vector<FGeometryCall> Calls;
    GRecordedCalls = &Calls;
    Renderer.Render(Game.GetElements(), Letterbox);
    GRecordedCalls = nullptr;
    SDL_RenderFlush(Output);

    const FRenderGeometry Raw = RealRenderGeometry();
    double RendererSeconds = 0.0;
    double RawSeconds = 0.0;
    for (auto _ : State)
    {
        const FClock::time_point Start = FClock::now();
        Renderer.Render(Game.GetElements(), Letterbox);
        SDL_RenderFlush(Output);
        const double Project = SecondsSince(Start);
        TextCache.EndFrame();

        const FClock::time_point RawStart = FClock::now();
        SDL_SetRenderDrawColor(Output, 0, 0, 0, 255);
        SDL_RenderClear(Output);
        for (const FGeometryCall& Call : Calls)
        {
            Raw(Output, Call.Texture, Call.Vertices.data(), int(Call.Vertices.size()),
                Call.Indices.empty() ? nullptr : Call.Indices.data(), int(Call.Indices.size()));
        }
        SDL_RenderFlush(Output);
        RawSeconds += SecondsSince(RawStart);
        RendererSeconds += Project;
        State.SetIterationTime(Project);
    }
    const double Frames = double(State.iterations());
    State.counters["raw_sdl_ms"] = RawSeconds / Frames * 1e3;
    State.counters["ratio"] = RendererSeconds / RawSeconds;
    State.counters["draw_calls"] = double(Calls.size());
    State.counters["elements"] = Game.GetElements().GetSortedElements().Num();
    FBenchmarkFigures::Record("renderer", RendererSeconds);
    FBenchmarkFigures::Record("raw_sdl", RawSeconds);
}
} // namespace

BENCHMARK(BM_Rasterise1080p)->UseManualTime()->Unit(benchmark::kMillisecond);

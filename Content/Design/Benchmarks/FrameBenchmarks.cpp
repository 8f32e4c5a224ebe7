/*
 * Times whole frames of the game, quiet or busy, at 10 to 10,000 rocks. Both benchmarks go through
 * RunFrames, which borrows a game shared through LiveGame, measures tick and paint separately and
 * records the cost per rock for the closing ratios. The shared game is replaced when the rock
 * count changes and must be released before the engine shuts down.
 */
#include "BenchmarkFigures.h"
#include "BenchmarkGame.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

namespace
{
using FClock = std::chrono::steady_clock;

// The game of the last frame benchmark, kept while the same configuration runs again.
struct FLiveGame
{
    std::unique_ptr<FBenchmarkGame> Game;
    // No benchmark asks for -1 rocks, so the first request builds a game.
    int32 NumRocks = -1;
};

FLiveGame& LiveGame()
{
    static FLiveGame Live;
    return Live;
}

FBenchmarkGame& GameWith(const int32 NumRocks)
{
    FLiveGame& Live = LiveGame();
    if (Live.NumRocks != NumRocks)
    {
        // The old game must go before the new one is built. Plain assignment would construct
        // first, and the old destructor would then remove the saved folder and the path override
        // that the new game had just set up.
        Live.Game.reset();
        Live.Game = std::make_unique<FBenchmarkGame>(NumRocks);
        Live.NumRocks = NumRocks;
    }
    return *Live.Game;
}

std::string FrameFigureName(const int64_t NumRocks, const bool bBusy)
{
    // The closing lines look figures up by these exact strings, such as "busy/10000", and print
    // nothing for a name that was not recorded.
    return std::string(bBusy ? "busy" : "quiet") + "/" + std::to_string(NumRocks);
}

// Tick and paint of one frame, timed apart; the time reported is their sum.
void RunFrames(benchmark::State& State, const bool bBusy)
{
    const int32 NumRocks = int32(State.range(0));
    FBenchmarkGame& Game = GameWith(NumRocks);
    double TickSeconds = 0.0;
    double PaintSeconds = 0.0;
    for (auto _ : State)
    {
        if (bBusy)
        {
            // Runs before the clock is read, so the cost of making the input stays out of the
            // figures.
            Game.StirUp();
        }
        const FClock::time_point Start = FClock::now();
        Game.Tick();
        const FClock::time_point Ticked = FClock::now();
        Game.Paint();
        const FClock::time_point Painted = FClock::now();
        benchmark::DoNotOptimize(Game.GetElements());
        const double Tick = std::chrono::duration<double>(Ticked - Start).count();
        const double Paint = std::chrono::duration<double>(Painted - Ticked).count();
        TickSeconds += Tick;
        PaintSeconds += Paint;
        State.SetIterationTime(Tick + Paint);
    }
    const double Frames = double(State.iterations());
    const double FrameSeconds = (TickSeconds + PaintSeconds) / Frames;
    State.counters["tick_us"] = TickSeconds / Frames * 1e6;
    State.counters["paint_us"] = PaintSeconds / Frames * 1e6;
    // Divides by the requested count, not the rocks now alive: a 2 ms frame at 1,000 rocks gives
    // 2,000 ns.
    State.counters["ns_per_rock"] = FrameSeconds / NumRocks * 1e9;
    State.counters["rocks"] = Game.GetNumRocks();
    State.counters["torpedoes"] = Game.GetNumTorpedoesInFlight();
    State.counters["bursts"] = Game.GetNumExplosions();
    State.counters["elements"] = Game.GetElements().Num();
    FBenchmarkFigures::Record(FrameFigureName(NumRocks, bBusy), FrameSeconds / NumRocks);
}

void BM_Frame(benchmark::State& State)
{
    RunFrames(State, false);
}

void BM_BusyFrame(benchmark::State& State)
{
    RunFrames(State, true);
}
} // namespace

void ReleaseFrameBenchmarkGame()
{
    LiveGame().Game.reset();
    // Without this, a later request for the same count would skip the rebuild and dereference the
    // empty pointer.
    LiveGame().NumRocks = -1;
}

BENCHMARK(BM_Frame)->RangeMultiplier(10)->Range(10, 10000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BusyFrame)
    ->RangeMultiplier(10)
    ->Range(10, 10000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

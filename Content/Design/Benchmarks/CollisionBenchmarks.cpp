#include "BenchmarkGame.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
// The collision pass alone over a frozen field: the torpedoes fly short paths spread over the field, and a
// few passes first clear the hits that the spread happens to make, so every measured pass tests the same
// pairs.
void BM_CollisionPass(benchmark::State& State)
{
    const int32 NumRocks = int32(State.range(0));
    const int32 NumTorpedoes = int32(State.range(1));
    const std::unique_ptr<FBenchmarkGame> Game = std::make_unique<FBenchmarkGame>(NumRocks);
    Game->LaunchTorpedoes(NumTorpedoes);
    for (int32 Pass = 0; Pass < 3; ++Pass)
    {
        Game->CheckCollisions();
    }
    for (auto _ : State)
    {
        Game->CheckCollisions();
    }
    State.counters["rocks"] = Game->GetNumRocks();
    State.counters["torpedoes"] = Game->GetNumTorpedoesInFlight();
}
} // namespace

BENCHMARK(BM_CollisionPass)
    ->ArgsProduct({{10, 100, 1000, 10000}, {0, 30}})
    ->ArgNames({"rocks", "torpedoes"})
    ->Unit(benchmark::kMicrosecond);

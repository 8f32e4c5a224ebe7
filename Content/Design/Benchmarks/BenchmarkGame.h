#pragma once

#include "CoreMinimal.h"
#include "SlateWindowElementList.h"

#include <filesystem>

class UVoidmerePlayView;
class UWorld;

// One game of the real design running headless, as the program runs it: a fresh world, the design in its
// viewport, started from the intro into wave 1 with NumRocks large rocks and god mode on, so that the ship
// survives and the field stays full. Only one game is live at a time: the library's root canvas is the
// latest design's.
class FBenchmarkGame
{
public:
    explicit FBenchmarkGame(int32 NumRocks);
    ~FBenchmarkGame();
    FBenchmarkGame(const FBenchmarkGame&) = delete;
    FBenchmarkGame& operator=(const FBenchmarkGame&) = delete;

    // One tick of every viewport widget at the program's fixed headless step.
    void Tick() const;
    // The prepass and paint of every viewport widget into the reused element list.
    void Paint();
    const FSlateWindowElementList& GetElements() const { return Elements; }

    // The driver's input of a busy frame: the ship turns a little and fires (the pool of thirty keeps up to
    // thirty torpedoes in flight), and every fourth frame a burst goes off somewhere on the field.
    void StirUp();
    // Flies every torpedo of the pool along a short path spread over the field, none of them started yet.
    void LaunchTorpedoes(int32 Count) const;
    void CheckCollisions() const;

    int32 GetNumRocks() const;
    int32 GetNumTorpedoesInFlight() const;
    int32 GetNumExplosions() const;

    static constexpr float FixedStep = 1.0f / 60.0f;

private:
    std::filesystem::path SavedDir;
    UWorld* World = nullptr;
    UVoidmerePlayView* View = nullptr;
    FSlateWindowElementList Elements;
    int32 Frame = 0;
};

// Ends the game the frame benchmarks keep from one run of a configuration to the next. The program calls it
// once the benchmarks are done, while the engine state the game's teardown uses is still alive.
void ReleaseFrameBenchmarkGame();

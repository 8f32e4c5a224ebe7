#include "DesignTest.h"

#include "AllocationCounter.h"
#include "LaunchProgram.h"
#include "LevelStartup.h"
#include "PlayerShip.h"

#include <fstream>

namespace
{

// What the whole-game run saw from the frame the counting started.
struct FWholeGameRun
{
    UVoidmerePlayView* View = nullptr;
    int32 CountFromWave = 0;
    int32 StopAtWave = 0;
    bool bCounting = false;
    bool bStopped = false;
    int32 CountedFrames = 0;
    int32 Kills = 0;
    int32 Splits = 0;
    int32 Explosions = 0;
    int32 PowerupFrames = 0;
    int32 Pickups = 0;
    int32 BonusShips = 0;
    int32 LastShips = 0;
    int32 SaucerFrames = 0;
    int32 LastScore = 0;
    int32 LastRocks = 0;
    int32 LastExplosions = 0;
    int32 LastWave = 0;
    // The ship's power-up counters, which only a pick-up raises.
    int32 LastDoubleShots = 0;
    float LastShield = 0.0f;
    float LastInvincibility = 0.0f;
    // The first frames that allocated, for the failure message.
    int32 AllocatingFrames[16] = {};
    int32 NumAllocatingFrames = 0;
    int32 LastCount = 0;
};

FWholeGameRun* GRun = nullptr;

struct FPlayAccess : UVoidmerePlayView
{
    static int32 Wave(const UVoidmerePlayView& View) { return View.*(&FPlayAccess::WaveNumber); }
    static int32 Rocks(const UVoidmerePlayView& View)
    {
        return (View.*(&FPlayAccess::Asteroids)).Items.Num();
    }
    static int32 Bursts(const UVoidmerePlayView& View)
    {
        return (View.*(&FPlayAccess::Explosions)).Items.Num();
    }
    static int32 PowerupCount(const UVoidmerePlayView& View)
    {
        return (View.*(&FPlayAccess::Powerups)).Num();
    }
    static int32 SaucerCount(const UVoidmerePlayView& View)
    {
        return (View.*(&FPlayAccess::Enemies)).EnemyShips.Num();
    }
    static int32 ShipsLeft(const UVoidmerePlayView& View) { return View.*(&FPlayAccess::NumPlayerShips); }
    static const FPlayerShip* Ship(const UVoidmerePlayView& View)
    {
        return (View.*(&FPlayAccess::PlayerShip)).Get();
    }
};

// Runs after the design's own tick each frame: starts counting when the run's first counted wave begins,
// notes the events of each counted frame and ends the run at its last wave.
void WatchFrame(const FGeometry&, float)
{
    FWholeGameRun& Run = *GRun;
    const UVoidmerePlayView& View = *Run.View;
    const int32 Wave = FPlayAccess::Wave(View);
    if (!Run.bCounting && !Run.bStopped && Wave >= Run.CountFromWave)
    {
        Run.bCounting = true;
        Run.LastScore = View.GetScore();
        Run.LastRocks = FPlayAccess::Rocks(View);
        Run.LastExplosions = FPlayAccess::Bursts(View);
        Run.LastWave = Wave;
        Run.LastShips = FPlayAccess::ShipsLeft(View);
        if (const FPlayerShip* const Ship = FPlayAccess::Ship(View))
        {
            Run.LastDoubleShots = Ship->DoubleShots.Value;
            Run.LastShield = Ship->Shield.Value;
            Run.LastInvincibility = Ship->Invincibility.Value;
        }
        FAllocationCounter::Start();
        return;
    }
    if (!Run.bCounting)
    {
        return;
    }
    ++Run.CountedFrames;
    const int32 Count = FAllocationCounter::Count();
    if (Count != Run.LastCount &&
        Run.NumAllocatingFrames < static_cast<int32>(std::size(Run.AllocatingFrames)))
    {
        Run.AllocatingFrames[Run.NumAllocatingFrames++] = Run.CountedFrames;
    }
    Run.LastCount = Count;
    const int32 Score = View.GetScore();
    const int32 Rocks = FPlayAccess::Rocks(View);
    const int32 Bursts = FPlayAccess::Bursts(View);
    Run.Kills += Score > Run.LastScore ? 1 : 0;
    Run.Splits += Rocks > Run.LastRocks && Wave == Run.LastWave ? 1 : 0;
    Run.Explosions += Bursts > Run.LastExplosions ? 1 : 0;
    Run.PowerupFrames += FPlayAccess::PowerupCount(View) > 0 ? 1 : 0;
    Run.SaucerFrames += FPlayAccess::SaucerCount(View) > 0 ? 1 : 0;
    if (const FPlayerShip* const Ship = FPlayAccess::Ship(View))
    {
        Run.Pickups += Ship->DoubleShots.Value > Run.LastDoubleShots || Ship->Shield.Value > Run.LastShield ||
                               Ship->Invincibility.Value > Run.LastInvincibility
                           ? 1
                           : 0;
        Run.LastDoubleShots = Ship->DoubleShots.Value;
        Run.LastShield = Ship->Shield.Value;
        Run.LastInvincibility = Ship->Invincibility.Value;
    }
    Run.BonusShips += FPlayAccess::ShipsLeft(View) > Run.LastShips ? 1 : 0;
    Run.LastShips = FPlayAccess::ShipsLeft(View);
    Run.LastScore = Score;
    Run.LastRocks = Rocks;
    Run.LastExplosions = Bursts;
    Run.LastWave = Wave;
    if (Wave >= Run.StopAtWave)
    {
        FAllocationCounter::Stop();
        Run.bCounting = false;
        Run.bStopped = true;
        FApp::RequestQuit();
    }
}

// Adds the watch after the level's own start-up, so that it ticks after the design; it stays registered for
// the binary but does nothing outside a whole-game run.
void RegisterWatchOnce()
{
    static const bool bRegistered = []
    {
        FLevelStartup::Register(
            [](UWorld& World)
            {
                if (GRun == nullptr)
                {
                    return;
                }
                for (UObject* const Owner : World.GetGameViewport()->GetTickableOwners())
                {
                    if (UVoidmerePlayView* const Shown = Cast<UVoidmerePlayView>(Owner))
                    {
                        GRun->View = Shown;
                    }
                }
                if (GRun->View != nullptr)
                {
                    World.GetGameViewport()->AddTickable(World.GetFirstPlayerController(), &WatchFrame);
                }
            });
        return true;
    }();
    (void)bRegistered;
}

} // namespace

// The real program and design, driven through the key bindings like a player in god mode who turns and
// fires: after the first wave, waves of kills, splits, bursts, power-ups picked up and saucers allocate
// nothing, the first bonus ship's icon, readout flash, saucer burst and most crowded frame included.
TEST_F(FDesignTest, ASeededGameAllocatesNothingAfterItsFirstWave)
{
    if (!FAllocationCounter::CountsCAllocations())
    {
        // A sanitizer's runtime owns malloc here, so only the normal build can count every allocation.
        GTEST_SKIP() << "malloc belongs to the sanitizer in this build";
    }
    const std::string Script = (SavedDir / "player.txt").string();
    {
        std::ofstream Out(Script);
        Out << "1 set bGodMode true\n5 key Enter\n10 key Enter\n30 set RotationForce 1\n";
        for (int32 Frame = 60; Frame < 20000; Frame += 6)
        {
            Out << Frame << " key SpaceBar\n";
            // Turns the other way for half of every 900 frames.
            if (Frame % 900 == 600)
            {
                Out << Frame << " set RotationForce -1\n";
            }
            else if (Frame % 900 == 150)
            {
                Out << Frame << " set RotationForce 1\n";
            }
        }
    }
    FWholeGameRun Run;
    Run.CountFromWave = 2;
    Run.StopAtWave = 4;
    GRun = &Run;
    RegisterWatchOnce();

    std::string Args[] = {"Voidmere", "--headless", "--frames", "20000",       "--seed",
                          "3",        "--input",    Script,     "--saved-dir", SavedDir.string() + "/"};
    char* Argv[std::size(Args) + 1] = {};
    for (size_t Index = 0; Index < std::size(Args); ++Index)
    {
        Argv[Index] = Args[Index].data();
    }
    const int32 Status = RunProgram(static_cast<int>(std::size(Args)), Argv);
    FAllocationCounter::Stop();
    GRun = nullptr;
    ASSERT_EQ(Status, 0);
    ASSERT_TRUE(Run.bStopped) << "the game never reached wave " << Run.StopAtWave;
    EXPECT_GT(Run.Kills, 0);
    EXPECT_GT(Run.Splits, 0);
    EXPECT_GT(Run.Explosions, 0);
    EXPECT_GT(Run.PowerupFrames, 0);
    EXPECT_GT(Run.Pickups, 0);
    EXPECT_GT(Run.BonusShips, 0);
    EXPECT_GT(Run.SaucerFrames, 0);
    std::string Frames;
    for (int32 Index = 0; Index < Run.NumAllocatingFrames; ++Index)
    {
        Frames += " " + std::to_string(Run.AllocatingFrames[Index]);
    }
    EXPECT_EQ(FAllocationCounter::Count(), 0)
        << "over " << Run.CountedFrames
        << " frames; the first that allocated (counted from the first wave's end):" << Frames;
}

#include "DesignTest.h"

#include "AllocationCounter.h"
#include "LaunchProgram.h"
#include "LevelStartup.h"
#include "PlayerShip.h"
#include "Scavenger.h"

#include <fstream>

namespace
{

// Events of the minibosses, scavengers and lost ships, from the first frame of play.
struct FWatchedEvents
{
    int32 BossSpawns = 0;
    int32 BossKills = 0;
    int32 HoldGrowths = 0;
    int32 ShipsLost = 0;
    int32 Respawns = 0;
};

// What the whole-game run saw from the frame the counting started.
struct FWholeGameRun
{
    UVoidmerePlayView* View = nullptr;
    // Counting starts when this wave begins, or with 0 at the first wave start or respawn after every event
    // the warm-up needs has happened once.
    int32 CountFromWave = 0;
    int32 WarmUpBossKills = 0;
    int32 WarmUpHoldGrowths = 0;
    int32 WarmUpShipsLost = 0;
    // Counting ends when this wave begins, or with 0 after CountedWaves wave starts, or with both 0 when the
    // game leaves play.
    int32 StopAtWave = 0;
    int32 CountedWaves = 0;
    bool bCounting = false;
    bool bStopped = false;
    int32 CountedFrames = 0;
    // Allocations over the counted frames.
    int32 Allocations = 0;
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
    // Counted from the first frame, warm-up included; the counted frames' share is the difference from the
    // Counted* copies taken when counting starts.
    FWatchedEvents Events;
    FWatchedEvents CountedFrom;
    int32 LastBosses = 0;
    int32 MostBosses = 0;
    int32 LastHold = 0;
    bool bLastSpawnPending = false;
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
    static int32 BossCount(const UVoidmerePlayView& View)
    {
        return (View.*(&FPlayAccess::Enemies)).Bosses.Num();
    }
    // Every held power-up of the live scavengers.
    static int32 HoldCount(const UVoidmerePlayView& View)
    {
        int32 Held = 0;
        for (const TSharedPtr<FScavenger>& Scavenger : (View.*(&FPlayAccess::Enemies)).Scavengers)
        {
            Held += Scavenger->CollectedPowerups.Num();
        }
        return Held;
    }
    static bool IsPlaying(const UVoidmerePlayView& View) { return View.IsInPlayingState(); }
    static int32 ShipsLeft(const UVoidmerePlayView& View) { return View.*(&FPlayAccess::NumPlayerShips); }
    static const FPlayerShip* Ship(const UVoidmerePlayView& View)
    {
        return (View.*(&FPlayAccess::PlayerShip)).Get();
    }
};

// Notes the minibosses, scavenger holds and lost ships of every frame of play, warm-up included.
void WatchEvents(FWholeGameRun& Run, const UVoidmerePlayView& View)
{
    const int32 Bosses = FPlayAccess::BossCount(View);
    const int32 Hold = FPlayAccess::HoldCount(View);
    const FPlayerShip* const Ship = FPlayAccess::Ship(View);
    const bool bSpawnPending = Ship != nullptr && Ship->bSpawnPending;
    Run.Events.BossSpawns += Bosses > Run.LastBosses ? 1 : 0;
    Run.Events.BossKills += Bosses < Run.LastBosses ? 1 : 0;
    Run.Events.HoldGrowths += Hold > Run.LastHold ? 1 : 0;
    Run.Events.ShipsLost += bSpawnPending && !Run.bLastSpawnPending ? 1 : 0;
    Run.Events.Respawns += !bSpawnPending && Run.bLastSpawnPending ? 1 : 0;
    Run.LastBosses = Bosses;
    Run.MostBosses = FMath::Max(Run.MostBosses, Bosses);
    Run.LastHold = Hold;
    Run.bLastSpawnPending = bSpawnPending;
}

// Whether counting starts with this frame, whose wave is Wave and whose wave at the frame before was
// LastWave.
bool StartsCounting(const FWholeGameRun& Run, const int32 Wave, const int32 LastWave,
                    const int32 LastRespawns)
{
    if (Run.CountFromWave > 0)
    {
        return Wave >= Run.CountFromWave;
    }
    const FWatchedEvents& Events = Run.Events;
    const bool bWarm = Events.BossKills >= Run.WarmUpBossKills &&
                       Events.HoldGrowths >= Run.WarmUpHoldGrowths &&
                       Events.ShipsLost >= Run.WarmUpShipsLost && Events.Respawns >= Run.WarmUpShipsLost &&
                       !Run.bLastSpawnPending;
    return bWarm && (Wave > LastWave || Events.Respawns > LastRespawns);
}

// Runs after the design's own tick each frame: starts counting when the run's warm-up ends, notes the events
// of each counted frame and ends the run at its last wave or when play ends.
void WatchFrame(const FGeometry&, float)
{
    FWholeGameRun& Run = *GRun;
    const UVoidmerePlayView& View = *Run.View;
    if (Run.bStopped || !FPlayAccess::IsPlaying(View))
    {
        if (Run.bCounting)
        {
            // The frame that left play is not one of play: the count stands as the frame before left it.
            FAllocationCounter::Stop();
            Run.Allocations = Run.LastCount;
            Run.bCounting = false;
            Run.bStopped = true;
            FApp::RequestQuit();
        }
        return;
    }
    const int32 Wave = FPlayAccess::Wave(View);
    const int32 LastRespawns = Run.Events.Respawns;
    WatchEvents(Run, View);
    if (!Run.bCounting)
    {
        if (StartsCounting(Run, Wave, Run.LastWave, LastRespawns))
        {
            Run.bCounting = true;
            Run.CountedFrom = Run.Events;
            if (Run.StopAtWave == 0 && Run.CountedWaves > 0)
            {
                Run.StopAtWave = Wave + Run.CountedWaves;
            }
            Run.LastScore = View.GetScore();
            Run.LastRocks = FPlayAccess::Rocks(View);
            Run.LastExplosions = FPlayAccess::Bursts(View);
            Run.LastShips = FPlayAccess::ShipsLeft(View);
            if (const FPlayerShip* const Ship = FPlayAccess::Ship(View))
            {
                Run.LastDoubleShots = Ship->DoubleShots.Value;
                Run.LastShield = Ship->Shield.Value;
                Run.LastInvincibility = Ship->Invincibility.Value;
            }
            FAllocationCounter::Start();
        }
        Run.LastWave = Wave;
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
    if (Run.StopAtWave > 0 && Wave >= Run.StopAtWave)
    {
        FAllocationCounter::Stop();
        Run.Allocations = Count;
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

// Writes a player who starts a game with the given settings, then turns and fires until the last frame.
void WritePlayer(const std::string& Path, const std::string& Settings, const int32 Frames)
{
    std::ofstream Out(Path);
    Out << Settings << "5 key Enter\n10 key Enter\n30 set RotationForce 1\n";
    for (int32 Frame = 60; Frame < Frames; Frame += 6)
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

// Runs the real program headless with the player's script, watching the run; the exit status.
int32 RunWatchedGame(FWholeGameRun& Run, const std::string& Script, const int32 Seed, const int32 Frames,
                     const std::filesystem::path& SavedDir)
{
    GRun = &Run;
    RegisterWatchOnce();
    std::string Args[] = {"Voidmere",    "--headless",           "--frames", std::to_string(Frames),
                          "--seed",      std::to_string(Seed),   "--input",  Script,
                          "--saved-dir", SavedDir.string() + "/"};
    char* Argv[std::size(Args) + 1] = {};
    for (size_t Index = 0; Index < std::size(Args); ++Index)
    {
        Argv[Index] = Args[Index].data();
    }
    const int32 Status = RunProgram(static_cast<int>(std::size(Args)), Argv);
    FAllocationCounter::Stop();
    GRun = nullptr;
    return Status;
}

// The counted frames that allocated first, for a failure message.
std::string AllocatingFrames(const FWholeGameRun& Run)
{
    std::string Frames;
    for (int32 Index = 0; Index < Run.NumAllocatingFrames; ++Index)
    {
        Frames += " " + std::to_string(Run.AllocatingFrames[Index]);
    }
    return Frames;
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
    WritePlayer(Script, "1 set bGodMode true\n", 20000);
    FWholeGameRun Run;
    Run.CountFromWave = 2;
    Run.StopAtWave = 4;
    const int32 Status = RunWatchedGame(Run, Script, 3, 20000, SavedDir);
    ASSERT_EQ(Status, 0);
    ASSERT_TRUE(Run.bStopped) << "the game never reached wave " << Run.StopAtWave;
    EXPECT_GT(Run.Kills, 0);
    EXPECT_GT(Run.Splits, 0);
    EXPECT_GT(Run.Explosions, 0);
    EXPECT_GT(Run.PowerupFrames, 0);
    EXPECT_GT(Run.Pickups, 0);
    EXPECT_GT(Run.BonusShips, 0);
    EXPECT_GT(Run.SaucerFrames, 0);
    EXPECT_EQ(Run.Allocations, 0) << "over " << Run.CountedFrames
                                  << " frames; the first that allocated (counted from the first wave's end):"
                                  << AllocatingFrames(Run);
}

// A seeded game that reaches rarer events: each kind it watches happens at least this often before counting,
// and again while counting.
struct FRareEventCase
{
    const char* Name;
    const char* Settings;
    int32 Seed;
    int32 Frames;
    int32 BossKills;
    int32 HoldGrowths;
    int32 ShipsLost;
    // 0: to the end of play.
    int32 CountedWaves;
};

// Runs the cases, each counted from the first wave start or respawn after every kind of event it watches has
// happened (the first of a kind may make room for it) to the end of the run, and expects no allocation.
void ExpectNoAllocationOnRepeatedEvents(const std::filesystem::path& SavedDir,
                                        const std::initializer_list<FRareEventCase> Cases)
{
    for (const FRareEventCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        const std::string Script = (SavedDir / "player.txt").string();
        WritePlayer(Script, Case.Settings, Case.Frames);
        FWholeGameRun Run;
        Run.WarmUpBossKills = Case.BossKills;
        Run.WarmUpHoldGrowths = Case.HoldGrowths;
        Run.WarmUpShipsLost = Case.ShipsLost;
        Run.CountedWaves = Case.CountedWaves;
        const int32 Status = RunWatchedGame(Run, Script, Case.Seed, Case.Frames, SavedDir);
        ASSERT_EQ(Status, 0);
        ASSERT_TRUE(Run.bStopped) << "counting never started or never ended";
        const FWatchedEvents& All = Run.Events;
        const FWatchedEvents& Before = Run.CountedFrom;
        EXPECT_GE(All.BossKills - Before.BossKills, Case.BossKills);
        EXPECT_GE(All.HoldGrowths - Before.HoldGrowths, Case.HoldGrowths);
        EXPECT_GE(All.ShipsLost - Before.ShipsLost, Case.ShipsLost);
        EXPECT_EQ(Run.Allocations, 0)
            << "over " << Run.CountedFrames << " frames, at most " << Run.MostBosses
            << " minibosses at once; the first that allocated:" << AllocatingFrames(Run);
    }
}

// Repeated miniboss spawns and kills (of two shields too), scavenger holds growing and lost ships (the late
// burst, the readout's removed icon, the respawn) allocate nothing.
TEST_F(FDesignTest, SeededGamesAllocateNothingOnRepeatedRareEvents)
{
    if (!FAllocationCounter::CountsCAllocations())
    {
        GTEST_SKIP() << "malloc belongs to the sanitizer in this build";
    }
    ExpectNoAllocationOnRepeatedEvents(
        SavedDir,
        {
            // From 30,000 points minibosses come; god mode lets the ship outlive them and the scavengers.
            {"minibosses and scavengers", "1 set bGodMode true\n1 set StartingScore 30000\n", 5, 30000, 1, 1,
             0, 2},
            // Without god mode the ship is lost again and again; counted until the last one ends play.
            {"lost ships", "", 7, 30000, 0, 0, 1, 0},
            // From about 106,000 points nine minibosses in ten have two shields, and three live at once.
            {"two-shield minibosses", "1 set bGodMode true\n1 set StartingScore 120000\n", 11, 30000, 1, 0, 0,
             4},
        });
}

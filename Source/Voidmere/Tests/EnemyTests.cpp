/*
 * Checks how saucers, scavengers and minibosses spawn, steer, fire, collide and die, by driving
 * the enemy container of a freshly made view and reading back its lists, canvas slots, recorded
 * sounds and explosions. The fixture first pushes the spawn timers far into the future, so a test
 * meets just the enemies it adds itself or brings on by shortening a timer. Most tests advance the
 * container alone; those that need a whole frame with its collision pass tick the view. Random
 * choices are checked by seeding the shared sequence, recording its next draws and rewinding it,
 * which makes the number and order of draws part of the tested behaviour.
 */
#include "Asteroid.h"
#include "EnemyBoss.h"
#include "EnemyShip.h"
#include "Explosions.h"
#include "LoopedSound.h"
#include "PlayViewTest.h"
#include "PlayerShip.h"
#include "Powerup.h"
#include "SVantirPolyShield.h"
#include "SVantirSprite.h"
#include "Scavenger.h"
#include "Torpedo.h"
#include "VantirMath.h"

#include <cmath>

namespace
{
// One frame at 60 frames per second. At a saucer's 300 pixels per second this is a move of 5
// pixels, which the edge cases below count on.
constexpr float Step = 1.0f / 60.0f;

// Puts a play object where it stands at the start of a frame, its last path ending there.
template <typename T> void Place(T& Object, const FVector2D& Position)
{
    // Both ends of the path are the same point, so the object's last step has no length and does
    // not stretch from wherever it stood before.
    SetPath(Object, Position, Position);
}

// GoogleTest runs SetUp before each test, so every test begins with a view of its own. The helpers
// are const because they change nothing in the fixture itself; they do change the game, through
// the View pointer.
class FEnemyTest : public FPlayViewTest
{
protected:
    void SetUp() override
    {
        // The order matters: the view must exist before Quiet writes to its timers, and the sounds
        // are reset last so that nothing played while setting up is counted by a test.
        FPlayViewTest::SetUp();
        MakeView();
        Quiet();
        Sounds().Reset();
    }

    FEnemies& Enemies() const { return View->Enemies; }

    // Keeps the three spawn timers from running out while a test looks at something else.
    void Quiet() const
    {
        View->TimeUntilNextEnemyShip = 1000.0f;
        View->TimeUntilNextBoss = 1000.0f;
        View->TimeUntilNextScavenger = 1000.0f;
    }

    // Advances the enemies only, without the view's collision pass. A test that depends on that
    // pass has to call View->Tick instead.
    void Update(const float DeltaTime = Step) const { Enemies().Update(*View, DeltaTime); }

    // A game in progress: the ship present at the centre, the torpedo pool made, no enemy due.
    FPlayerShip& StartPlaying() const
    {
        // Quiet has to come after the transition, because entering play sets the saucer and
        // miniboss timers anew. The sound reset likewise drops whatever the transition itself
        // played. The returned reference is to a ship that the view owns.
        View->TransitionTo(EGameState::Playing);
        Quiet();
        Sounds().Reset();
        return *View->PlayerShip;
    }

    // The next Count draws of the sequence seeded with Seed; the sequence is seeded again for the run.
    static TArray<float> PeekDraws(const int32 Seed, const int32 Count)
    {
        // Seeding twice rewinds the sequence: the first run is used up to record the draws, the
        // second hands the same numbers to the code under test. Any other draw between this call
        // and the tested one would shift them all.
        FMath::RandInit(Seed);
        TArray<float> Draws;
        for (int32 Index = 0; Index < Count; ++Index)
        {
            Draws.Add(FMath::FRand());
        }
        FMath::RandInit(Seed);
        return Draws;
    }

    // Appends to the view's list, so the order of calls is the list order, which decides between
    // power-ups that are equally near to a scavenger.
    TSharedPtr<FPowerup> AddFreePowerup(const FVector2D& Position) const
    {
        TSharedPtr<FPowerup> Powerup;
        View->MakePowerup(Powerup, Position);
        Place(*Powerup, Position);
        View->Powerups.Add(Powerup);
        return Powerup;
    }

    // As the collision pass leaves a taken power-up: hidden, still on the canvas.
    void Hold(FScavenger& Scavenger, const int32 Count) const
    {
        for (int32 Index = 0; Index < Count; ++Index)
        {
            TSharedPtr<FPowerup> Powerup;
            View->MakePowerup(Powerup, FVector2D(100.0 + Index, 100.0));
            // Hidden but not uninstalled: a held power-up keeps its canvas slot. Tests rely on the
            // difference between IsShown and IsInstalled to tell a held power-up from a lost one.
            Vantir::Show(Powerup.Get(), false);
            Scavenger.CollectedPowerups.Add(Powerup);
        }
    }

    // Brings on a scavenger the regular way, by letting its timer run out, and then moves it. No
    // other scavenger may be alive, since the timer runs only while there is none; otherwise
    // Last() would return the old one. The update also moves enemies already on the field, a
    // saucer by 0.6 pixels. The reference is good only while the scavenger stays in the list.
    FScavenger& SpawnScavengerAt(const FVector2D& Position) const
    {
        View->TimeUntilNextScavenger = 0.001f;
        Update(0.002f);
        // The spawn restarted the timer at seven seconds, so it is pushed out of the way again.
        View->TimeUntilNextScavenger = 1000.0f;
        FScavenger& Scavenger = *Enemies().Scavengers.Last();
        Place(Scavenger, Position);
        return Scavenger;
    }

    // Skips SpawnEnemyShip and with it the random draws and the start of the hum. A Value of 200
    // makes a big saucer; any other value is treated as small.
    FEnemyShip& AddSaucer(const int32 Value, const FVector2D& Position, const FVector2D& Inertia) const
    {
        const TSharedPtr<FEnemyShip> Saucer =
            FEnemyShip::Create(Value == 200 ? View->BigEnemyAtlas : View->SmallEnemyAtlas, Value, 0.375f);
        Saucer->Spawn(Position, Inertia, 0.0f);
        Enemies().EnemyShips.Add(Saucer);
        // The counters are kept apart from the list, so a saucer added by hand must be counted by
        // hand. Without this, the count taken back when it is killed or removed would not match.
        ++(Value == 200 ? Enemies().NumBigEnemyShips : Enemies().NumSmallEnemyShips);
        return *Saucer;
    }

    // One shield gives the first kind, worth 1500; any other number gives the second kind, worth
    // 3000. The miniboss has no inertia, so a test that needs it to move sets that itself.
    FEnemyBoss& AddBoss(const int32 NumShields, const FVector2D& Position) const
    {
        const TSharedPtr<FEnemyBoss> Boss =
            FEnemyBoss::Create(NumShields == 1 ? View->Miniboss1Atlas : View->Miniboss2Atlas, 32.0f,
                               NumShields == 1 ? 1500 : 3000, NumShields, 100.0f);
        // A created miniboss stands at the origin until it is placed.
        Place(*Boss, Position);
        Enemies().Bosses.Add(Boss);
        return *Boss;
    }

    // Counts slots, not visible widgets, so hidden power-ups in a scavenger's hold are included.
    int32 NumOnCanvas() const { return View->RootCanvas->GetCanvasWidget()->NumSlots(); }

    // Size, speed and life ranges and the final opacity, in the order the burst is spawned with.
    static void ExpectBurstRanges(const FExplosion& Burst, const float (&Expected)[7])
    {
        // The order here must match the order of the expected arrays. Taking the array by
        // reference to seven floats makes a table of another length fail to compile.
        const float Values[] = {Burst.MinParticleSize,     Burst.MaxParticleSize,
                                Burst.MinParticleVelocity, Burst.MaxParticleVelocity,
                                Burst.MinParticleLifetime, Burst.MaxParticleLifetime,
                                Burst.FinalOpacity};
        for (int32 Index = 0; Index < 7; ++Index)
        {
            EXPECT_FLOAT_EQ(Values[Index], Expected[Index]) << "burst value " << Index;
        }
    }
};

// Saucers and minibosses go up alike.
const float EnemyBurstRanges[7] = {3.0f, 8.0f, 30.0f, 180.0f, 0.33f, 1.5f, 0.25f};

// ---- Spawn timers -----------------------------------------------------------------------------------------

TEST_F(FEnemyTest, SpawnIntervalsShrinkWithTheScoreUpToOneHundredThousandPoints)
{
    // Both intervals fall in a straight line and stop at 100,000 points. At 50,000 the saucer
    // interval is 10 - 8 * 0.5 = 6 seconds and the miniboss interval 20 - 10 * 0.5 = 15 seconds;
    // at 400,000 they are the same as at 100,000.
    const struct
    {
        int32 Score;
        float SaucerInterval;
        float BossInterval;
    } Cases[] = {{0, 10.0f, 20.0f}, {50000, 6.0f, 15.0f}, {100000, 2.0f, 10.0f}, {400000, 2.0f, 10.0f}};
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(testing::Message() << "score " << Case.Score);
        Enemies().RemoveAll();
        View->Score.Set(Case.Score);
        // The update of 0.02 seconds overshoots both timers by 0.01. The expected values are the
        // full intervals, so the overshoot is dropped and not taken off the next wait.
        View->TimeUntilNextEnemyShip = 0.01f;
        View->TimeUntilNextBoss = 0.01f;
        Update(0.02f);

        EXPECT_FLOAT_EQ(View->TimeUntilNextEnemyShip, Case.SaucerInterval);
        EXPECT_FLOAT_EQ(View->TimeUntilNextBoss, Case.BossInterval);
        EXPECT_EQ(Enemies().EnemyShips.Num(), 1);
        // Below 30,000 points the miniboss timer runs out and restarts without a miniboss.
        EXPECT_EQ(Enemies().Bosses.Num(), Case.Score >= 30000 ? 1 : 0);
    }
}

TEST_F(FEnemyTest, ScavengerTimerRunsOnlyWhileNoneLivesAndRestartsAtSeven)
{
    // Quarter seconds have exact binary values, so the timer reaches exactly zero and the
    // comparisons and frame counts below need no tolerance. It also shows that a timer at zero,
    // not only below it, brings the spawn.
    View->TimeUntilNextScavenger = 0.25f;
    Update(0.25f);
    ASSERT_EQ(Enemies().Scavengers.Num(), 1);
    EXPECT_EQ(View->TimeUntilNextScavenger, 7.0f);
    // Two seconds pass with a scavenger alive, and the timer must still read seven.
    for (int32 Frame = 0; Frame < 8; ++Frame)
    {
        Update(0.25f);
    }
    EXPECT_EQ(Enemies().Scavengers.Num(), 1);
    EXPECT_EQ(View->TimeUntilNextScavenger, 7.0f);

    // The next one comes after 7 s of updates counted from the frame the list became empty.
    Enemies().RemoveAll();
    // 27 updates make 6.75 seconds, one step short of the spawn; the 28th makes it 7.
    for (int32 Frame = 0; Frame < 27; ++Frame)
    {
        Update(0.25f);
    }
    EXPECT_TRUE(Enemies().Scavengers.IsEmpty());
    Update(0.25f);
    EXPECT_EQ(Enemies().Scavengers.Num(), 1);
}

// ---- Saucers ----------------------------------------------------------------------------------------------

TEST_F(FEnemyTest, SaucerSpawnDrawsItsKindThenItsHeightThenItsSide)
{
    // The chance of a big saucer by score; the small ones' share grows from 5,000 points on.
    const struct
    {
        int32 Score;
        float ChanceOfBig;
    } Cases[] = {{0, 1.0f}, {5000, 1.0f}, {20000, 0.6278f}, {50000, 0.1421f}, {1000000, 0.1f}};
    for (const auto& Case : Cases)
    {
        View->Score.Set(Case.Score);
        for (int32 Seed = 1; Seed <= 6; ++Seed)
        {
            SCOPED_TRACE(testing::Message() << "score " << Case.Score << ", seed " << Seed);
            Enemies().RemoveAll();
            // Four draws are recorded though the spawn uses three: the fourth must still be the
            // next one afterwards, which proves that exactly three were taken.
            const TArray<float> Draws = PeekDraws(Seed, 4);
            Enemies().SpawnEnemyShip(*View);
            EXPECT_EQ(FMath::FRand(), Draws[3]) << "exactly three draws";

            ASSERT_EQ(Enemies().EnemyShips.Num(), 1);
            const FEnemyShip& Saucer = *Enemies().EnemyShips[0];
            const bool bBig = Saucer.Value == 200;
            // The chances in the table are rounded, so a draw within 0.001 of the limit could fall
            // on either side. Such a draw is not judged.
            if (std::abs(Draws[0] - Case.ChanceOfBig) > 1e-3f)
            {
                EXPECT_EQ(bBig, Draws[0] <= Case.ChanceOfBig);
            }
            EXPECT_EQ(Saucer.Value, bBig ? 200 : 1000);
            EXPECT_EQ(Enemies().NumBigEnemyShips, bBig ? 1 : 0);
            EXPECT_EQ(Enemies().NumSmallEnemyShips, bBig ? 0 : 1);
            // Cel sizes of the test atlases: big 64 x 32, small 40 x 20.
            EXPECT_EQ(Saucer.GetSize(), bBig ? FVector2D(64.0, 32.0) : FVector2D(40.0, 20.0));
            // In both cases the radius is 0.375 of the cel width: 64 * 0.375 = 24 and 40 * 0.375 =
            // 15.
            EXPECT_FLOAT_EQ(Saucer.GetRadius(), bBig ? 24.0f : 15.0f);

            // The spawn keeps the saucer's height plus 2 pixels clear of the top and bottom edges.
            // A big one has a margin of 34, so a draw of 0.5 puts it at 34 + 0.5 * 1012 = 540.
            const double Margin = Saucer.GetSize().Y + 2.0;
            EXPECT_NEAR(Saucer.UnwrappedNewPosition.Y, Margin + Draws[1] * (1080.0 - 2.0 * Margin), 1e-9);
            // The side also fixes the heading: a saucer entering at the right edge flies left and
            // one entering at the left edge flies right, so it always crosses the field.
            const bool bFromRight = Draws[2] >= 0.5f;
            EXPECT_EQ(Saucer.UnwrappedNewPosition.X, bFromRight ? 1919.0 : 0.0);
            EXPECT_EQ(Saucer.Inertia, FVector2D(bFromRight ? -300.0 : 300.0, 0.0));
            // Equal ends give the new saucer a path of no length, so its first collision test does
            // not sweep in from some other place.
            EXPECT_EQ(Saucer.OldPosition, Saucer.UnwrappedNewPosition);
            EXPECT_EQ(Saucer.FireTimer, 1.0f);
            EXPECT_EQ(Saucer.DirectionTimer, 3.0f);
        }
    }
}

TEST_F(FEnemyTest, HumOfTheFirstSaucerOfAKindIsSofterTheHigherTheScore)
{
    // The scale stays at 1 up to 30,000 points, falls in a straight line to 0.5 at 100,000 and
    // stays there. 65,000 is half way down, hence 0.75.
    const struct
    {
        int32 Score;
        float Scale;
    } Cases[] = {{0, 1.0f}, {30000, 1.0f}, {65000, 0.75f}, {100000, 0.5f}, {500000, 0.5f}};
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(testing::Message() << "score " << Case.Score);
        // Each case needs the first saucer of its kind, because a further one starts no hum.
        Enemies().RemoveAll();
        Sounds().Reset();
        View->Score.Set(Case.Score);
        Enemies().SpawnEnemyShip(*View);

        // At the higher scores the kind is left to chance, so the test reads which one came and
        // checks the loop and sound belonging to it.
        const bool bBig = Enemies().EnemyShips[0]->Value == 200;
        const Vantir::FLoopedSound& Loop = bBig ? View->GetEnemyShipBigLoop() : View->GetEnemyShipSmallLoop();
        EXPECT_FLOAT_EQ(Loop.VolumeScale, Case.Scale);
        ASSERT_EQ(Sounds().GetPlays().Num(), 1);
        EXPECT_EQ(Sounds().GetPlays()[0].Sound, bBig ? View->EnemyShipBigSound : View->EnemyShipSmallSound);
        EXPECT_FLOAT_EQ(Sounds().GetPlays()[0].VolumeMultiplier, Case.Scale);
    }
}

TEST_F(FEnemyTest, HumRepeatsWhileASaucerOfItsKindLives)
{
    // At 0 points every saucer is big.
    Enemies().SpawnEnemyShip(*View);
    Enemies().SpawnEnemyShip(*View);
    EXPECT_EQ(Enemies().NumBigEnemyShips, 2);
    EXPECT_EQ(Sounds().CountPlaysOf(View->EnemyShipBigSound), 1) << "a second saucer starts no second hum";

    // Returns only the plays added during the given time, so the calls below do not disturb each
    // other. Ten or so steps of 0.05 seconds with a sound of 0.1 seconds leave room for about five
    // plays; asking for three allows for rounding and for where in the sound the count begins.
    const auto PlaysDuring = [this](const float Seconds)
    {
        const int32 Before = Sounds().CountPlaysOf(View->EnemyShipBigSound);
        for (float Time = 0.0f; Time < Seconds; Time += 0.05f)
        {
            Update(0.05f);
        }
        return Sounds().CountPlaysOf(View->EnemyShipBigSound) - Before;
    };
    // The test sounds last 0.1 s.
    EXPECT_GE(PlaysDuring(0.5f), 3);
    // With one of two big saucers killed the hum must go on. It stops only when the count for the
    // kind reaches zero, which the second kill below brings about.
    Enemies().KillEnemyShip(*View, 0);
    EXPECT_EQ(Enemies().NumBigEnemyShips, 1);
    EXPECT_GE(PlaysDuring(0.5f), 3);
    Enemies().KillEnemyShip(*View, 0);
    EXPECT_EQ(Enemies().NumBigEnemyShips, 0);
    EXPECT_EQ(PlaysDuring(0.5f), 0);
    EXPECT_EQ(Sounds().CountPlaysOf(View->EnemyShipSmallSound), 0);
}

TEST_F(FEnemyTest, KilledSaucerBurstsWithTheSoundOfItsKind)
{
    // Sound is an index into the view's explosion sounds, not a sound itself.
    const struct
    {
        int32 Value;
        int32 Sound;
    } Cases[] = {{200, 0}, {1000, 1}};
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(testing::Message() << "value " << Case.Value);
        Sounds().Reset();
        const FVector2D Inertia(300.0, -212.0);
        AddSaucer(Case.Value, FVector2D(700.0, 300.0), Inertia);
        // Counted with the saucer already on the canvas. The kill frees its slot and the burst
        // takes one, so the number must come out the same.
        const int32 Slots = NumOnCanvas();
        Enemies().KillEnemyShip(*View, 0);

        EXPECT_TRUE(Enemies().EnemyShips.IsEmpty());
        EXPECT_EQ(Enemies().NumBigEnemyShips + Enemies().NumSmallEnemyShips, 0);
        EXPECT_EQ(NumOnCanvas(), Slots) << "the saucer left, its burst came";
        // The bursts of earlier cases are still in the list, so the one to check is the last.
        ASSERT_FALSE(View->Explosions.Items.IsEmpty());
        const FExplosion& Burst = *View->Explosions.Items.Last();
        EXPECT_EQ(Burst.GetPosition(), FVector2D(700.0, 300.0));
        EXPECT_EQ(Burst.Particles.Num(), 60);
        ExpectBurstRanges(Burst, EnemyBurstRanges);
        // A burst drifts on with half the speed of what was destroyed: (300, -212) becomes (150,
        // -106).
        EXPECT_EQ(Burst.Inertia, Inertia * 0.5);
        ASSERT_EQ(Sounds().GetPlays().Num(), 1);
        EXPECT_EQ(Sounds().GetPlays()[0].Sound, View->ExplosionSounds[Case.Sound]);
        EXPECT_EQ(Sounds().GetPlays()[0].VolumeMultiplier, 1.0f);
    }
}

TEST_F(FEnemyTest, SaucerLeavesAtASideEdgeAFrameLaterButWrapsAtTopAndBottom)
{
    // Each start lies within one 5-pixel step of its edge on a field of 1920 by 1080. From the
    // right, 1918 + 5 = 1923 wraps to 3; from the left, 2 - 5 = -3 wraps to 1917. The vertical
    // cases wrap by the same sum at 1080.
    const struct
    {
        const char* Label;
        FVector2D Start;
        FVector2D Inertia;
        FVector2D AfterMove;
        bool bLeaves;
    } Cases[] = {
        {"right edge", FVector2D(1918.0, 500.0), FVector2D(300.0, 0.0), FVector2D(3.0, 500.0), true},
        {"left edge", FVector2D(2.0, 500.0), FVector2D(-300.0, 0.0), FVector2D(1917.0, 500.0), true},
        {"bottom edge", FVector2D(500.0, 1078.0), FVector2D(0.0, 300.0), FVector2D(500.0, 3.0), false},
        {"top edge", FVector2D(500.0, 2.0), FVector2D(0.0, -300.0), FVector2D(500.0, 1077.0), false},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Label);
        Enemies().RemoveAll();
        View->Explosions.RemoveAll(*View);
        AddSaucer(200, Case.Start, Case.Inertia);
        const int32 Score = View->GetScore();

        // Frame N: placed at the opposite edge and drawn there once.
        Update();
        ASSERT_EQ(Enemies().EnemyShips.Num(), 1);
        // The shared pointer keeps the saucer alive after the list lets go of it, so that
        // IsInstalled can still be asked.
        const TSharedPtr<FEnemyShip> Saucer = Enemies().EnemyShips[0];
        EXPECT_NEAR(Saucer->GetPosition().X, Case.AfterMove.X, 1e-3);
        EXPECT_NEAR(Saucer->GetPosition().Y, Case.AfterMove.Y, 1e-3);

        // Frame N + 1: gone before moving again, without burst or points; or still flying.
        Update();
        EXPECT_EQ(Enemies().EnemyShips.Num(), Case.bLeaves ? 0 : 1);
        EXPECT_EQ(Enemies().NumBigEnemyShips, Case.bLeaves ? 0 : 1);
        EXPECT_EQ(Saucer->IsInstalled(), !Case.bLeaves);
        EXPECT_TRUE(View->Explosions.Items.IsEmpty());
        EXPECT_EQ(View->GetScore(), Score);
    }
}

TEST_F(FEnemyTest, HeadingChangesKeepTheSpeedAndTheHorizontalDirection)
{
    FEnemyShip& Saucer = AddSaucer(200, FVector2D(960.0, 540.0), FVector2D(-300.0, 0.0));
    // A diagonal heading splits the speed of 300 evenly, giving about 212.13 on each axis.
    const double Diagonal = 300.0 / std::sqrt(2.0);
    int32 NumDiagonal = 0;
    for (int32 Turn = 0; Turn < 24; ++Turn)
    {
        // Half a step is left on the timer, so each update runs it out and picks a new heading.
        // The 24 updates carry the saucer at most 120 pixels to the left, well away from the side
        // edge where it would be removed.
        Saucer.DirectionTimer = Step * 0.5f;
        Update();
        EXPECT_EQ(Saucer.DirectionTimer, 3.0f);
        EXPECT_NEAR(Saucer.Inertia.Size(), 300.0, 1e-9);
        EXPECT_LT(Saucer.Inertia.X, 0.0);
        const double Y = std::abs(Saucer.Inertia.Y);
        EXPECT_TRUE(Y == 0.0 || std::abs(Y - Diagonal) < 1e-9) << Y;
        NumDiagonal += Y > 0.0 ? 1 : 0;
    }
    // The headings are random, so the test asks only that both straight and diagonal ones turned
    // up.
    EXPECT_GT(NumDiagonal, 0);
    EXPECT_LT(NumDiagonal, 24);
}

TEST_F(FEnemyTest, SmallSaucerAimsAlternatelyAtTheShipAndAtARock)
{
    const FPlayerShip& Ship = StartPlaying();
    const TSharedPtr<FAsteroid> Rock = FAsteroid::Create(View->LargeRockAtlas);
    Rock->Value = 20;
    Rock->Spawn(FVector2D(300.0, 200.0), FVector2D(0.0, 0.0), 1.0f);
    View->Asteroids.Items.Add(Rock);
    FEnemyShip& Saucer = AddSaucer(1000, FVector2D(100.0, 900.0), FVector2D(0.0, 0.0));
    // The saucer never moves in this test, so every shot starts at this one point and the expected
    // directions can be worked out once.
    const FVector2D Launch = Saucer.OldPosition;

    const auto FireAndAim = [&]() -> FVector2D
    {
        // Asking for the available torpedo does not take it, so this is the very one that Fire is
        // about to launch. It has to be fetched before the shot, since afterwards the pool would
        // offer another.
        const TSharedPtr<FTorpedo> Torpedo = View->GetAvailableTorpedo();
        Saucer.Fire(*View);
        EXPECT_TRUE(Torpedo->IsAlive());
        EXPECT_FALSE(Torpedo->bFiredByPlayer);
        EXPECT_EQ(Torpedo->UnwrappedNewPosition, Launch) << "from its centre, without offset";
        EXPECT_NEAR(Torpedo->Inertia.Size(), 660.0, 1e-6);
        // Dividing by the speed leaves the unit direction of the shot.
        return Torpedo->Inertia / 660.0;
    };
    const FVector2D AtShip = (Ship.GetPosition() - Launch).GetSafeNormal();
    // From (100, 900) to the rock at (300, 200) the offset is (200, -700), a distance of about
    // 728, so the direction is about (0.275, -0.962).
    const FVector2D AtRock = (Rock->GetPosition() - Launch).GetSafeNormal();
    const FVector2D Expected[] = {AtShip, AtRock, AtShip, AtRock};
    for (const FVector2D& Direction : Expected)
    {
        const FVector2D Aim = FireAndAim();
        EXPECT_NEAR(Aim.X, Direction.X, 1e-9);
        EXPECT_NEAR(Aim.Y, Direction.Y, 1e-9);
    }
    EXPECT_EQ(Sounds().CountPlaysOf(View->TorpedoSound), 4);

    // Without a rock the rock turn goes at the ship, and the toggle still flips.
    View->Asteroids.RemoveAll();
    // Four shots have brought the toggle back to the ship's turn, so two more cover one turn of
    // each kind.
    for (int32 Shot = 0; Shot < 2; ++Shot)
    {
        const bool bWasAtRock = Saucer.bAimAtRock;
        const FVector2D Aim = FireAndAim();
        EXPECT_NEAR(Aim.X, AtShip.X, 1e-9);
        EXPECT_NEAR(Aim.Y, AtShip.Y, 1e-9);
        EXPECT_NE(Saucer.bAimAtRock, bWasAtRock);
    }

    // A turn without the ship fires nothing, plays nothing and keeps the toggle.
    Sounds().Reset();
    // A hidden ship counts as absent; the object itself stays.
    Vantir::Show(View->PlayerShip.Get(), false);
    const bool bAtRock = Saucer.bAimAtRock;
    const TSharedPtr<FTorpedo> Unused = View->GetAvailableTorpedo();
    Saucer.Fire(*View);
    EXPECT_FALSE(Unused->IsAlive());
    EXPECT_EQ(Saucer.bAimAtRock, bAtRock);
    EXPECT_TRUE(Sounds().GetPlays().IsEmpty());
}

TEST_F(FEnemyTest, BigSaucerShootsAtRandomFromJustOutsideItsEdge)
{
    StartPlaying();
    // 64 pixels wide, near the left edge: shots to the left start wrapped at the right edge.
    FEnemyShip& Saucer = AddSaucer(200, FVector2D(5.0, 500.0), FVector2D(0.0, 0.0));
    // Counts the shots that started across the edge. The launch distance is half the width plus 2,
    // so 34 pixels: a shot straight left starts at 5 - 34 = -29, which wraps to 1891. Any
    // direction with X below about -0.147 does the same.
    int32 NumWrapped = 0;
    for (int32 Shot = 0; Shot < 12; ++Shot)
    {
        const TSharedPtr<FTorpedo> Torpedo = View->GetAvailableTorpedo();
        Saucer.Fire(*View);
        ASSERT_TRUE(Torpedo->IsAlive());
        EXPECT_FALSE(Torpedo->bFiredByPlayer);
        EXPECT_EQ(Torpedo->LifeRemaining, 1.5f);
        EXPECT_NEAR(Torpedo->Inertia.Size(), 600.0, 1e-6);
        const FVector2D Direction = Torpedo->Inertia / 600.0;
        const FVector2D Expected = View->WrapPosition(FVector2D(5.0, 500.0) + Direction * 34.0);
        EXPECT_NEAR(Torpedo->GetPosition().X, Expected.X, 1e-3);
        EXPECT_NEAR(Torpedo->GetPosition().Y, Expected.Y, 1e-3);
        NumWrapped += Expected.X > 1000.0 ? 1 : 0;
    }
    EXPECT_GT(NumWrapped, 0);
    EXPECT_EQ(Sounds().CountPlaysOf(View->TorpedoSound), 12);
}

// ---- Scavengers -------------------------------------------------------------------------------------------

TEST_F(FEnemyTest, NewScavengerStartsOnTheLeftEdgeFacingRightWithItsPathAtItsSpawnPoint)
{
    for (int32 Seed = 1; Seed <= 5; ++Seed)
    {
        SCOPED_TRACE(testing::Message() << "seed " << Seed);
        Enemies().RemoveAll();
        FMath::RandInit(Seed);
        // Does by hand what SpawnScavengerAt does, because that helper would move the scavenger
        // away from the spawn point being checked here.
        View->TimeUntilNextScavenger = 0.001f;
        Update(0.002f);
        ASSERT_EQ(Enemies().Scavengers.Num(), 1);
        const FScavenger& Scavenger = *Enemies().Scavengers[0];
        const FVector2D Position = Scavenger.GetPosition();
        EXPECT_EQ(Position.X, 0.0);
        // The height stays between one tenth and nine tenths of the field's 1080 pixels.
        EXPECT_GE(Position.Y, 108.0);
        EXPECT_LE(Position.Y, 972.0);
        EXPECT_EQ(Scavenger.GetAngle(), 90.0f);
        EXPECT_EQ(Scavenger.Inertia, FVector2D(200.0, 0.0));
        EXPECT_EQ(Scavenger.Value, 500);
        EXPECT_FLOAT_EQ(Scavenger.GetRadius(), 16.0f);
        // Not the field's corner: the collision pass of this very frame tests it where it stands.
        EXPECT_NEAR(Scavenger.OldPosition.Y, Position.Y, 1e-4);
        EXPECT_EQ(Scavenger.OldPosition.X, 0.0);
        EXPECT_EQ(Scavenger.UnwrappedNewPosition, Scavenger.OldPosition);
    }
}

TEST_F(FEnemyTest, ScavengerChoosesTheNearestPowerupWithoutMovingThenFliesStraightAtIt)
{
    FScavenger& Scavenger = SpawnScavengerAt(FVector2D(500.0, 500.0));
    // The farthest power-up is added first, so merely being first in the list is not enough to be
    // chosen. The other two are both 100 pixels away.
    AddFreePowerup(FVector2D(900.0, 900.0));
    TSharedPtr<FPowerup> Right = AddFreePowerup(FVector2D(600.0, 500.0));
    const TSharedPtr<FPowerup> Above = AddFreePowerup(FVector2D(500.0, 400.0));

    // Equally near: the earlier in the list wins.
    Update(0.1f);
    EXPECT_EQ(Scavenger.Target.Pin(), Right);
    // Choosing a target takes up the whole frame. Position, inertia and angle change only from the
    // next update on, when 0.1 seconds at 200 pixels per second bring it to 520.
    EXPECT_EQ(Scavenger.GetPosition(), FVector2D(500.0, 500.0));
    EXPECT_EQ(Scavenger.Inertia, FVector2D(200.0, 0.0));
    EXPECT_EQ(Scavenger.GetAngle(), 90.0f);
    Update(0.1f);
    EXPECT_NEAR(Scavenger.GetPosition().X, 520.0, 1e-4);
    EXPECT_EQ(Scavenger.GetPosition().Y, 500.0);

    // The player collects the target: the nearest of the rest next frame, again without moving.
    Vantir::Uninstall(Right);
    // Index 1 is the power-up held in Right, the second one added. The target is a weak pointer,
    // so the local reference must be dropped as well; otherwise the power-up would live on and the
    // target would still pin.
    View->Powerups.RemoveAt(1);
    Right.Reset();
    Update(0.1f);
    EXPECT_EQ(Scavenger.Target.Pin(), Above);
    // From (520, 500) to (500, 400) the offset is (-20, -100), which at speed 200 gives an inertia
    // of about (-39.2, -196.1). Angles count from straight up with the right at 90, so this is
    // about -11.3 degrees.
    const FVector2D Towards = (FVector2D(500.0, 400.0) - Scavenger.GetPosition()).GetSafeNormal() * 200.0;
    EXPECT_NEAR(Scavenger.Inertia.X, Towards.X, 1e-9);
    EXPECT_NEAR(Scavenger.Inertia.Y, Towards.Y, 1e-9);
    EXPECT_NEAR(Scavenger.GetAngle(), Vantir::VectorToAngle(Towards), 1e-4f);
    EXPECT_NEAR(Scavenger.GetPosition().X, 520.0, 1e-4);
}

TEST_F(FEnemyTest, LeavingScavengerAlwaysFliesOutAtTheRightEdge)
{
    // No power-up is on the field, so there is nothing to fly at. Whatever the course was, even
    // none at all, the scavenger must turn to the right at full speed; its angle is set to 0 first
    // to show that this is corrected too.
    const FVector2D Inertias[] = {FVector2D(-200.0, 0.0), FVector2D(0.0, 0.0), FVector2D(0.0, -200.0),
                                  FVector2D(120.0, 160.0)};
    for (const FVector2D& Inertia : Inertias)
    {
        SCOPED_TRACE(testing::Message() << "inertia " << Inertia.X << ", " << Inertia.Y);
        Enemies().RemoveAll();
        FScavenger& Scavenger = SpawnScavengerAt(FVector2D(960.0, 540.0));
        Scavenger.Inertia = Inertia;
        Scavenger.SetAngle(0.0f);
        Update(0.5f);
        EXPECT_EQ(Scavenger.Inertia, FVector2D(200.0, 0.0));
        EXPECT_EQ(Scavenger.GetAngle(), 90.0f);
        EXPECT_NEAR(Scavenger.GetPosition().X, 1060.0, 1e-4);
    }

    // Out at the right edge in the step that crosses it, its hold lost with it.
    Enemies().RemoveAll();
    // One step of about 3.3 pixels takes it past 1920. Unlike a saucer it is removed in that same
    // update and is not drawn once at the opposite edge.
    FScavenger& Scavenger = SpawnScavengerAt(FVector2D(1919.0, 540.0));
    Hold(Scavenger, 2);
    // A copy of the hold, because the update destroys the scavenger. The Scavenger reference must
    // not be used after it.
    const FScavenger::FHold Held = Scavenger.CollectedPowerups;
    Update();
    EXPECT_TRUE(Enemies().Scavengers.IsEmpty());
    EXPECT_FALSE(Held[0]->IsInstalled());
    EXPECT_FALSE(Held[1]->IsInstalled());
    EXPECT_TRUE(View->Powerups.IsEmpty());
    EXPECT_TRUE(View->Explosions.Items.IsEmpty());
}

TEST_F(FEnemyTest, ScavengerTakesAPowerupBeforeTheShipCan)
{
    FPlayerShip& Ship = StartPlaying();
    // Within reach of both: the scavenger's 32 pixels and the ship's 28.8, the two clear of each other.
    const FVector2D Spot(700.0, 300.0);
    // The power-up is 30 pixels from the scavenger and 27 from the ship, inside both reaches,
    // while the two stand 57 pixels apart. So only the order of the checks decides who gets it.
    Ship.Spawn(Spot + FVector2D(27.0, 0.0), FVector2D(0.0, 0.0), 1.0f);
    const TSharedPtr<FPowerup> Powerup = AddFreePowerup(Spot);
    Powerup->Kind = 2;
    FScavenger& Scavenger = SpawnScavengerAt(Spot - FVector2D(30.0, 0.0));
    // With the target given in advance the scavenger spends no frame on choosing, and without
    // inertia it stays where the distances above hold.
    Scavenger.Target = Powerup;
    Scavenger.Inertia = FVector2D(0.0, 0.0);
    Sounds().Reset();

    // Taking a power-up is part of the collision pass, so a whole frame is needed here.
    View->Tick(Step);
    ASSERT_EQ(Scavenger.CollectedPowerups.Num(), 1);
    EXPECT_EQ(Scavenger.CollectedPowerups[0], Powerup);
    EXPECT_TRUE(View->Powerups.IsEmpty());
    EXPECT_TRUE(Powerup->IsInstalled());
    EXPECT_FALSE(Powerup->IsShown());
    EXPECT_EQ(Ship.Shield.Value, 0.0f);
    EXPECT_EQ(Sounds().CountPlaysOf(View->GainDoubleGunPowerupSound), 1);
    EXPECT_EQ(Sounds().CountPlaysOf(View->GainShieldPowerupSound), 0);
}

TEST_F(FEnemyTest, ShotScavengerReleasesItsHoldOnRingsAndBursts)
{
    struct FBurst
    {
        float Values[7];
        int32 NumParticles;
    };
    // One held power-up lies a tenth of the way from the empty burst to the full one: the smallest
    // size is 2 + 0.1 * 4 = 2.4 and the number of particles 60 + 0.1 * 60 = 66. The 25 of the last
    // case give the full burst and no more.
    const FBurst Empty = {{2.0f, 6.0f, 30.0f, 120.0f, 0.33f, 1.25f, 0.25f}, 60};
    const FBurst One = {{2.4f, 6.6f, 30.0f, 126.0f, 0.364f, 1.325f, 0.25f}, 66};
    const FBurst Full = {{6.0f, 12.0f, 30.0f, 180.0f, 0.67f, 2.0f, 0.25f}, 120};
    const struct
    {
        int32 NumHeld;
        FVector2D Centre;
        const FBurst* Burst;
    } Cases[] = {{0, FVector2D(500.0, 500.0), &Empty},
                 {1, FVector2D(500.0, 500.0), &One},
                 {7, FVector2D(500.0, 500.0), nullptr},
                 {7, FVector2D(10.0, 540.0), nullptr},
                 {25, FVector2D(500.0, 500.0), &Full}};
    // One power-up in the centre, six around it every 60 degrees and twelve on the outer ring
    // every 30 degrees: 19 places. On the inner ring neighbours are exactly 32 pixels apart, on
    // the outer one about 33.
    const float RingAngles[] = {0,  0,   60,  120, 180, 240, 300, 0,   30, 60,
                                90, 120, 150, 180, 210, 240, 270, 300, 330};
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(testing::Message() << Case.NumHeld << " held at " << Case.Centre.X);
        Enemies().RemoveAll();
        // Power-ups released by the case before would otherwise be counted in this one and would
        // draw the new scavenger towards them.
        View->RemovePowerups();
        View->Explosions.RemoveAll(*View);
        FScavenger& Scavenger = SpawnScavengerAt(Case.Centre);
        Scavenger.Inertia = FVector2D(200.0, 0.0);
        Hold(Scavenger, Case.NumHeld);
        // The kill destroys the scavenger and its hold, so the power-ups are kept alive here for
        // checking.
        const FScavenger::FHold Held = Scavenger.CollectedPowerups;
        Sounds().Reset();

        Enemies().KillScavenger(*View, 0);
        EXPECT_TRUE(Enemies().Scavengers.IsEmpty());

        // Only 19 places exist. Of 25 held, the first 19 are released in the order they were taken
        // and the last 6 are gone for good.
        const int32 NumReleased = FMath::Min(Case.NumHeld, 19);
        ASSERT_EQ(View->Powerups.Num(), NumReleased);
        for (int32 Index = 0; Index < Case.NumHeld; ++Index)
        {
            const FPowerup& Powerup = *Held[Index];
            if (Index >= NumReleased)
            {
                EXPECT_FALSE(Powerup.IsInstalled()) << "lost: " << Index;
                continue;
            }
            EXPECT_EQ(View->Powerups[Index].Get(), &Powerup);
            EXPECT_TRUE(Powerup.IsShown()) << Index;
            // 32 pixels apart: the collision diameter of a 32-pixel power-up.
            const double Ring = Index == 0 ? 0.0 : (Index < 7 ? 32.0 : 64.0);
            // At (10, 540) some places fall beyond the left edge. The sixth, at 240 degrees, lies
            // about 27.7 pixels to the left, at -17.7, and must come out near 1902.3.
            const FVector2D Expected =
                View->WrapPosition(Case.Centre + Vantir::AngleToVector2D(RingAngles[Index]) * Ring);
            EXPECT_NEAR(Powerup.GetPosition().X, Expected.X, 1e-3) << Index;
            EXPECT_NEAR(Powerup.GetPosition().Y, Expected.Y, 1e-3) << Index;
            EXPECT_EQ(Powerup.OldPosition, Expected) << Index;
            EXPECT_EQ(Powerup.UnwrappedNewPosition, Expected) << Index;
        }

        ASSERT_EQ(View->Explosions.Items.Num(), 1);
        const FExplosion& Burst = *View->Explosions.Items[0];
        EXPECT_EQ(Burst.GetPosition(), Case.Centre);
        EXPECT_EQ(Burst.Inertia, FVector2D(100.0, 0.0));
        if (Case.Burst)
        {
            ExpectBurstRanges(Burst, Case.Burst->Values);
            EXPECT_EQ(Burst.Particles.Num(), Case.Burst->NumParticles);
        }
        ASSERT_EQ(Sounds().GetPlays().Num(), 1);
        EXPECT_EQ(Sounds().GetPlays()[0].Sound, View->ExplosionSounds[0]);
        EXPECT_EQ(Sounds().GetPlays()[0].VolumeMultiplier, 1.0f);
    }
}

// ---- Minibosses -------------------------------------------------------------------------------------------

TEST_F(FEnemyTest, NoMinibossBelowThirtyThousandPointsAndNoDrawEither)
{
    View->Score.Set(29999);
    // One recorded draw is enough: if it is still the next one after the call, the spawn used
    // none.
    const TArray<float> Draws = PeekDraws(3, 1);
    Enemies().SpawnBoss(*View);
    EXPECT_TRUE(Enemies().Bosses.IsEmpty());
    EXPECT_EQ(FMath::FRand(), Draws[0]);
}

TEST_F(FEnemyTest, MinibossSpawnDrawsKindSpinEdgeAndPlaceThenItsDirection)
{
    // Always the one-shield kind at 30,000 points; from about 106,000 points one in ten.
    const struct
    {
        int32 Score;
        float ChanceOfFirstKind;
    } Cases[] = {{30000, 1.0f}, {80000, 0.3025f}, {1000000, 0.1f}};
    for (const auto& Case : Cases)
    {
        View->Score.Set(Case.Score);
        for (int32 Seed = 1; Seed <= 8; ++Seed)
        {
            SCOPED_TRACE(testing::Message() << "score " << Case.Score << ", seed " << Seed);
            Enemies().RemoveAll();
            // Covers kind, spin, edge and place, in that order. The direction is drawn after these
            // and only its speed is checked, so no further draw is recorded.
            const TArray<float> Draws = PeekDraws(Seed, 4);
            Enemies().SpawnBoss(*View);
            ASSERT_EQ(Enemies().Bosses.Num(), 1);
            const FEnemyBoss& Boss = *Enemies().Bosses[0];

            const bool bFirstKind = Boss.Value == 1500;
            if (std::abs(Draws[0] - Case.ChanceOfFirstKind) > 1e-3f)
            {
                EXPECT_EQ(bFirstKind, Draws[0] <= Case.ChanceOfFirstKind);
            }
            ASSERT_EQ(Boss.Shields.Num(), bFirstKind ? 1 : 2);
            EXPECT_EQ(Boss.NumShields, Boss.Shields.Num());
            EXPECT_EQ(Boss.Value, bFirstKind ? 1500 : 3000);
            // One draw sets the spin of the inner shield; the outer one always turns the opposite
            // way at the same speed.
            const float FirstSpin = Draws[1] >= 0.5f ? 100.0f : -100.0f;
            for (int32 Index = 0; Index < Boss.Shields.Num(); ++Index)
            {
                const SVantirPolyShield& Shield = *Boss.Shields[Index];
                EXPECT_EQ(Shield.Size, FVector2D(60.0 + 30.0 * Index, 60.0 + 30.0 * Index));
                EXPECT_EQ(Shield.NumSides, 6 + 3 * Index);
                EXPECT_EQ(Shield.Thickness, 3.0f);
                EXPECT_EQ(Shield.SpinSpeed, Index == 0 ? FirstSpin : -FirstSpin);
            }

            // The third draw picks the edge and the fourth the place along it. A fourth draw of
            // 0.25 means (480, 0) on the top edge or (0, 270) on the left edge.
            const FVector2D Entry =
                Draws[2] >= 0.5f ? FVector2D(Draws[3] * 1920.0, 0.0) : FVector2D(0.0, Draws[3] * 1080.0);
            EXPECT_NEAR(Boss.GetPosition().X, Entry.X, 1e-3);
            EXPECT_NEAR(Boss.GetPosition().Y, Entry.Y, 1e-3);
            // Its path starts at its entry point, not at the field's corner.
            EXPECT_EQ(Boss.OldPosition, Entry);
            EXPECT_EQ(Boss.UnwrappedNewPosition, Entry);
            EXPECT_NEAR(Boss.Inertia.Size(), 100.0, 1e-9);
        }
    }
}

TEST_F(FEnemyTest, MinibossShieldsAndBodyAreConcentricWithTheBodyOnTop)
{
    const TSharedPtr<FEnemyBoss> Boss = FEnemyBoss::Create(View->Miniboss2Atlas, 32.0f, 3000, 2, 100.0f);
    // An overlay paints its children in order, so the body has to be the last child to appear
    // above the shields.
    FChildren& Children = *Boss->GetChildren();
    ASSERT_EQ(Children.Num(), 3);
    EXPECT_EQ(&Children.GetChildAt(0).Get(), Boss->Shields[0].Get());
    EXPECT_EQ(&Children.GetChildAt(1).Get(), Boss->Shields[1].Get());
    EXPECT_EQ(&Children.GetChildAt(2).Get(), Boss->Body.Get());
    EXPECT_EQ(Boss->BodySlot->GetHorizontalAlignment(), HAlign_Center);
    EXPECT_EQ(Boss->BodySlot->GetVerticalAlignment(), VAlign_Center);
    ASSERT_EQ(Boss->ShieldSlots.Num(), 2);
    for (const SOverlay::FOverlaySlot* const Slot : Boss->ShieldSlots)
    {
        EXPECT_EQ(Slot->GetHorizontalAlignment(), HAlign_Fill);
        EXPECT_EQ(Slot->GetVerticalAlignment(), VAlign_Fill);
    }
    EXPECT_EQ(Boss->Body->Size, FVector2D(32.0, 32.0));
    EXPECT_TRUE(Boss->IsInstalled());
    EXPECT_EQ(Boss->GetPosition(), FVector2D(0.0, 0.0));
    EXPECT_EQ(Boss->Inertia, FVector2D(0.0, 0.0));
    EXPECT_EQ(Boss->GetShieldThickness(), 3.0f);

    // Its widget update spins the shields and animates the body.
    Boss->Update(0.1f);
    EXPECT_EQ(Boss->Shields[0]->Age, 0.1f);
    EXPECT_EQ(Boss->Shields[1]->Age, 0.1f);
    EXPECT_EQ(Boss->Body->CurrentAge, 0.1f);
}

TEST_F(FEnemyTest, FirstBehaviourStepTurnsKeepsTheSpeedAndFiresAtTheShip)
{
    StartPlaying();
    FEnemyBoss& Boss = AddBoss(1, FVector2D(400.0, 540.0));
    Boss.Inertia = FVector2D(100.0, 0.0);
    // Fetched before the step, because the timers of a new miniboss have already run out and its
    // first step both turns and fires.
    const TSharedPtr<FTorpedo> Torpedo = View->GetAvailableTorpedo();
    Boss.Update(*View, Step);

    // Both timers restart at a random value within their range, so only the bounds can be checked.
    EXPECT_GE(Boss.DirectionTimer, 2.0f);
    EXPECT_LE(Boss.DirectionTimer, 3.0f);
    EXPECT_GE(Boss.FireTimer, 1.0f);
    EXPECT_LE(Boss.FireTimer, 2.0f);
    EXPECT_NEAR(Boss.Inertia.Size(), 100.0, 1e-4);
    EXPECT_TRUE(Torpedo->IsAlive());
    EXPECT_FALSE(Torpedo->bFiredByPlayer);
    EXPECT_EQ(Torpedo->LifeRemaining, 1.5f);
    EXPECT_NEAR(Torpedo->Inertia.Size(), 600.0, 1e-3);
    EXPECT_EQ(Sounds().CountPlaysOf(View->TorpedoSound), 1);

    // Without the ship, or with every torpedo in flight, nothing is fired and nothing sounds; the next try
    // comes one to two seconds later.
    const struct
    {
        const char* Label;
        bool bShipShown;
        bool bPoolInFlight;
    } Cases[] = {{"no ship", false, false}, {"pool exhausted", true, true}};
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Label);
        Sounds().Reset();
        Vantir::Show(View->PlayerShip.Get(), Case.bShipShown);
        int32 NumInFlight = 0;
        for (const TSharedPtr<FTorpedo>& Each : View->Torpedoes)
        {
            // A torpedo counts as alive while it has life remaining, so writing this field puts
            // the whole pool in flight or frees it again without firing.
            Each->LifeRemaining = Case.bPoolInFlight ? 1.0f : 0.0f;
        }
        // Forces a try in the next step. The timer must restart even though the shot fails, or the
        // miniboss would try again every frame.
        Boss.FireTimer = 0.0f;
        Boss.Update(*View, Step);
        for (const TSharedPtr<FTorpedo>& Each : View->Torpedoes)
        {
            NumInFlight += Each->IsAlive() ? 1 : 0;
        }
        // The pool holds 30 torpedoes. The count must stay as it was set up, 30 or none, which
        // shows that no shot was added.
        EXPECT_EQ(NumInFlight, Case.bPoolInFlight ? 30 : 0);
        EXPECT_TRUE(Sounds().GetPlays().IsEmpty());
        EXPECT_GE(Boss.FireTimer, 1.0f);
    }
}

TEST_F(FEnemyTest, MinibossShotLeavesBeyondItsOutermostShieldTowardsTheShip)
{
    FPlayerShip& Ship = StartPlaying();
    // The launch point lies on the line to the ship, 10 pixels beyond the outermost shield: 60 / 2
    // + 10 = 40 with one shield, 90 / 2 + 10 = 55 with two. In the last case 1050 + 40 = 1090
    // passes the bottom edge and wraps to 10.
    const struct
    {
        int32 NumShields;
        FVector2D Boss;
        FVector2D Ship;
        FVector2D Launch;
    } Cases[] = {
        {1, FVector2D(960.0, 740.0), FVector2D(960.0, 540.0), FVector2D(960.0, 700.0)},
        {2, FVector2D(960.0, 740.0), FVector2D(960.0, 540.0), FVector2D(960.0, 685.0)},
        {1, FVector2D(960.0, 1050.0), FVector2D(960.0, 1075.0), FVector2D(960.0, 10.0)},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(testing::Message() << Case.NumShields << " shields at " << Case.Boss.Y);
        Enemies().RemoveAll();
        Place(Ship, Case.Ship);
        FEnemyBoss& Boss = AddBoss(Case.NumShields, Case.Boss);
        const TSharedPtr<FTorpedo> Torpedo = View->GetAvailableTorpedo();
        Boss.Fire(*View);
        ASSERT_TRUE(Torpedo->IsAlive());
        EXPECT_NEAR(Torpedo->GetPosition().X, Case.Launch.X, 1e-3);
        EXPECT_NEAR(Torpedo->GetPosition().Y, Case.Launch.Y, 1e-3);
    }
}

TEST_F(FEnemyTest, MinibossAimNearsTheInterceptCourseAsTheScoreGrows)
{
    FPlayerShip& Ship = StartPlaying();
    FEnemyBoss& Boss = AddBoss(1, FVector2D(400.0, 300.0));
    Place(Ship, FVector2D(1000.0, 700.0));
    Ship.Inertia = FVector2D(-150.0, 80.0);
    const FVector2D Direct = (Ship.GetPosition() - Boss.GetPosition()).GetSafeNormal();
    // A miniboss with one shield fires from 40 pixels out, and the intercept course must be worked
    // out from there and not from its centre.
    const FVector2D Launch = Boss.GetPosition() + Direct * 40.0;

    const auto Shoot = [&]()
    {
        // The 48 shots of this test are more than the pool of 30 holds, so every torpedo is freed
        // before each shot.
        for (const TSharedPtr<FTorpedo>& Each : View->Torpedoes)
        {
            Each->LifeRemaining = 0.0f;
        }
        const TSharedPtr<FTorpedo> Torpedo = View->GetAvailableTorpedo();
        Boss.Fire(*View);
        return Torpedo->Inertia / 600.0;
    };
    // From 150,000 points on there is no aiming error left, so every shot must follow the
    // intercept course; the higher score shows that nothing changes beyond that.
    for (const int32 Score : {150000, 400000})
    {
        View->Score.Set(Score);
        const FVector2D Intercept =
            Vantir::ComputeFiringSolution(Launch, 600.0f, Ship.GetPosition(), Ship.Inertia);
        for (int32 Shot = 0; Shot < 4; ++Shot)
        {
            const FVector2D Aim = Shoot();
            EXPECT_NEAR(Aim.X, Intercept.X, 1e-5) << Score;
            EXPECT_NEAR(Aim.Y, Intercept.Y, 1e-5) << Score;
        }
    }
    // At 30,000 points: anywhere within 90 degrees of the line to the ship.
    View->Score.Set(30000);
    float MostOff = 0.0f;
    for (int32 Shot = 0; Shot < 40; ++Shot)
    {
        const FVector2D Aim = Shoot();
        const double Cosine = Aim.X * Direct.X + Aim.Y * Direct.Y;
        // A cosine of zero or more means at most 90 degrees off the line to the ship. The small
        // negative limit allows for rounding.
        EXPECT_GE(Cosine, -1e-5);
        // Rounding can push the cosine just above 1, where acos gives no number, hence the cap.
        MostOff = FMath::Max(MostOff, static_cast<float>(std::acos(FMath::Min(Cosine, 1.0)) * 180.0 / UE_PI));
    }
    // Shows that the wide spread is really used; shots that all went straight at the ship would
    // pass the check above.
    EXPECT_GT(MostOff, 45.0f);
}

TEST_F(FEnemyTest, MinibossAimBlendsAcrossTheAngleSeamTheShortWay)
{
    // The ship lies just below the line straight left of the miniboss (angle 269.9) and flies up, so the
    // intercept course points up-left at about -60: the two angles straddle the -90 / 270 seam.
    FPlayerShip& Ship = StartPlaying();
    FEnemyBoss& Boss = AddBoss(1, FVector2D(1500.0, 540.0));
    Place(Ship, FVector2D(1000.0, 541.0));
    Ship.Inertia = FVector2D(0.0, -300.0);
    // Half way between 30,000 points, where the aim is widest, and 150,000, where it is exact, so
    // the aim is blended by one half. Averaging 269.9 and -60 as plain numbers would give about
    // 105, a shot to the right and away from the ship. The short way from 269.9 to 300 gives about
    // 285, up and to the left.
    View->Score.Set(90000);
    const FVector2D Launch =
        Boss.GetPosition() + (Ship.GetPosition() - Boss.GetPosition()).GetSafeNormal() * 40.0;
    const FVector2D Intercept =
        Vantir::ComputeFiringSolution(Launch, 600.0f, Ship.GetPosition(), Ship.Inertia);
    // Makes sure that the two angles really lie on both sides of the seam. Without that the shots
    // below would prove nothing.
    ASSERT_LT(Vantir::VectorToAngle(Intercept), 0.0f);

    for (int32 Shot = 0; Shot < 20; ++Shot)
    {
        // Twenty shots fit into the pool of 30, so no torpedo has to be freed in between.
        const TSharedPtr<FTorpedo> Torpedo = View->GetAvailableTorpedo();
        Boss.Fire(*View);
        const FVector2D Aim = Torpedo->Inertia / 600.0;
        // Half way from a course within 90 degrees of the line to the ship towards the intercept course,
        // which itself leads the line by 30 degrees: never more than 60 degrees off the intercept course.
        const double Cosine = Aim.X * Intercept.X + Aim.Y * Intercept.Y;
        // At worst the random course is 90 degrees off on the far side of the line, 120 degrees
        // from the intercept course, and the blend halves that to 60. The extra half degree is for
        // rounding.
        EXPECT_GE(Cosine, std::cos(60.5 * UE_PI / 180.0)) << "shot " << Shot;
        EXPECT_LT(Aim.X, 1e-6) << "shot " << Shot;
    }
}

TEST_F(FEnemyTest, SegmentHitsTheBodyOrTheInnermostStandingSide)
{
    const FVector2D Centre(500.0, 500.0);
    FEnemyBoss& One = AddBoss(1, Centre);
    // A value that no call returns, so a check can tell whether OutSide was written at all.
    int32 Side = 99;

    // Across the 16-pixel body circle: the body, OutSide untouched.
    EXPECT_EQ(One.CheckCollision(FVector2D(480.0, 500.0), FVector2D(520.0, 500.0), Side), 0);
    EXPECT_EQ(Side, 99);
    // Wholly inside the body circle: no crossing, no contact.
    EXPECT_EQ(One.CheckCollision(FVector2D(495.0, 500.0), FVector2D(505.0, 500.0), Side), -1);
    EXPECT_EQ(Side, -1);

    // Across the ring, short of the body: the side at the step's angle, until that side is open.
    const FVector2D RingStep[] = {FVector2D(500.0, 460.0), FVector2D(500.0, 480.0)};
    ASSERT_EQ(One.CheckCollision(RingStep[0], RingStep[1], Side), 1);
    // Side is used as an index in the next line, so the test has to stop here if it is not valid.
    ASSERT_GE(Side, 0);
    One.SetShieldSideHealth(1, Side, 0.0f);
    EXPECT_EQ(One.CheckCollision(RingStep[0], RingStep[1], Side), -1);
    EXPECT_EQ(Side, -1);

    // Across both rings of the two-shield kind: the inner one first, the outer one through an open inner
    // side.
    Enemies().RemoveAll();
    FEnemyBoss& Two = AddBoss(2, Centre);
    // Runs from 60 to 20 pixels above the centre and so crosses both rings, of radius 45 and 30.
    // The inner one is reported although the step meets the outer one first. Side is then an index
    // into whichever shield was reported, and the two have different numbers of sides.
    const FVector2D BothRings[] = {FVector2D(500.0, 440.0), FVector2D(500.0, 480.0)};
    ASSERT_EQ(Two.CheckCollision(BothRings[0], BothRings[1], Side), 1);
    Two.SetShieldSideHealth(1, Side, 0.0f);
    ASSERT_EQ(Two.CheckCollision(BothRings[0], BothRings[1], Side), 2);
    Two.SetShieldSideHealth(2, Side, 0.0f);
    EXPECT_EQ(Two.CheckCollision(BothRings[0], BothRings[1], Side), -1);
}

TEST_F(FEnemyTest, MovingCircleMeetsAStandingSideBeforeTheBody)
{
    const FVector2D Centre(500.0, 500.0);
    FEnemyBoss& Boss = AddBoss(1, Centre);
    const float ShipRadius = 12.8f;
    const auto Test = [&](const double Distance, int32& OutSide, FVector2D& OutHitPoint)
    {
        // A step across the line from the centre, its midpoint Distance pixels above the centre.
        return Boss.CheckCollisionMoving(Centre + FVector2D(-4.0, -Distance),
                                         Centre + FVector2D(4.0, -Distance), ShipRadius, OutSide,
                                         OutHitPoint);
    };
    // With a radius of 12.8 the circle touches the body within 28.8 pixels and the ring within
    // 42.8. At 25 pixels it overlaps both and the body is the answer; at 29.5 its near edge is
    // 16.7 pixels from the centre, just clear of the body; at 43.5 it is 30.7, just clear of the
    // ring.
    const struct
    {
        double Distance;
        int32 Expected;
    } Cases[] = {
        {25.0, 0},  // reaches into the 16-pixel body
        {29.5, 1},  // inside the ring, clear of the body
        {35.0, 1},  // overlapping the ring from outside: a body as wide as the ring would answer 0 here
        {43.5, -1}, // clear of the ring
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(testing::Message() << "distance " << Case.Distance);
        int32 Side = 99;
        FVector2D HitPoint;
        EXPECT_EQ(Test(Case.Distance, Side, HitPoint), Case.Expected);
        // The hit point is the middle of the step, and it is filled in even when nothing was hit.
        EXPECT_EQ(HitPoint, Centre - FVector2D(0.0, Case.Distance));
        if (Case.Expected == 0)
        {
            // As with the segment test, a hit on the body leaves OutSide as it was.
            EXPECT_EQ(Side, 99);
        }
        if (Case.Expected == 1)
        {
            EXPECT_GE(Side, 0);
        }
    }

    // Through an open side the circle reaches nothing until the body.
    int32 Side = -1;
    FVector2D HitPoint;
    ASSERT_EQ(Test(35.0, Side, HitPoint), 1);
    Boss.SetShieldSideHealth(1, Side, 0.0f);
    EXPECT_EQ(Test(35.0, Side, HitPoint), -1);
    EXPECT_EQ(Side, -1);
}

TEST_F(FEnemyTest, ShieldSideHealthIgnoresShieldNumbersOutOfRange)
{
    FEnemyBoss& Boss = AddBoss(2, FVector2D(500.0, 500.0));
    Boss.SetShieldSideHealth(2, 4, 0.5f);
    // Shield numbers count from 1 and 0 stands for the body, so shield 2 is Shields[1]. Side
    // indexes count from 0.
    EXPECT_EQ(Boss.GetShieldSideHealth(2, 4), 0.5f);
    EXPECT_EQ(Boss.Shields[1]->GetSideHealth(4), 0.5f);
    EXPECT_EQ(Boss.GetShieldSideHealth(1, 4), 1.0f);
    EXPECT_EQ(Boss.GetShieldSideHealth(0, 0), 0.0f);
    EXPECT_EQ(Boss.GetShieldSideHealth(3, 0), 0.0f);
    // The inner shield has six sides, 0 to 5, so side 6 reads as an open one, just as a shield
    // that does not exist does.
    EXPECT_EQ(Boss.GetShieldSideHealth(1, 6), 0.0f);

    Boss.SetShieldSideHealth(3, 0, 0.1f);
    Boss.SetShieldSideHealth(0, 0, 0.1f);
    // Sides start at full health, so a write that landed on a wrong shield would show up here as
    // 0.1.
    for (const TSharedPtr<SVantirPolyShield>& Shield : Boss.Shields)
    {
        EXPECT_EQ(Shield->GetSideHealth(0), 1.0f);
    }
}

TEST_F(FEnemyTest, KilledMinibossBurstsAndItsStandingSidesFlyApart)
{
    AddBoss(1, FVector2D(100.0, 100.0));
    FEnemyBoss& Boss = AddBoss(2, FVector2D(800.0, 400.0));
    AddBoss(1, FVector2D(1500.0, 900.0));
    // These pointers keep all three alive past the kill. The middle one is killed so that the
    // order of the two that stay can be checked.
    const TSharedPtr<FEnemyBoss> First = Enemies().Bosses[0];
    const TSharedPtr<FEnemyBoss> Last = Enemies().Bosses[2];
    const TSharedPtr<FEnemyBoss> Killed = Enemies().Bosses[1];
    Boss.Inertia = FVector2D(0.0, 100.0);
    // 6 + 9 sides, two of them open and one worn to a quarter.
    Boss.SetShieldSideHealth(1, 0, 0.25f);
    Boss.SetShieldSideHealth(1, 1, 0.0f);
    Boss.SetShieldSideHealth(2, 3, 0.0f);

    Enemies().KillBoss(*View, 1);
    EXPECT_EQ(Enemies().Bosses, (TArray<TSharedPtr<FEnemyBoss>>{First, Last}));
    EXPECT_FALSE(Killed->IsInstalled());

    ASSERT_EQ(View->Explosions.Items.Num(), 1);
    const FExplosion& Burst = *View->Explosions.Items[0];
    EXPECT_EQ(Burst.GetPosition(), FVector2D(800.0, 400.0));
    EXPECT_EQ(Burst.Particles.Num(), 60);
    ExpectBurstRanges(Burst, EnemyBurstRanges);
    EXPECT_EQ(Burst.Inertia, FVector2D(0.0, 50.0));
    ASSERT_EQ(Sounds().GetPlays().Num(), 1);
    EXPECT_EQ(Sounds().GetPlays()[0].Sound, View->ExplosionSounds[0]);
    EXPECT_EQ(Sounds().GetPlays()[0].VolumeMultiplier, 0.5f);

    ASSERT_EQ(View->ShieldExplosions.Items.Num(), 1);
    const FShieldExplosion& Debris = *View->ShieldExplosions.Items[0];
    EXPECT_EQ(Debris.GetPosition(), FVector2D(800.0, 400.0));
    EXPECT_EQ(Debris.Thickness, 3.0f);
    EXPECT_EQ(Debris.Inertia, FVector2D(0.0, 50.0));
    // 15 sides less the two open ones make 13 pieces; a worn side still counts as standing.
    ASSERT_EQ(Debris.Particles.Num(), 13);
    // The first piece is side 0 of the inner shield, whose health of 0.25 becomes its shade of
    // grey.
    EXPECT_EQ(Debris.Particles[0].Color, FLinearColor(0.25f, 0.25f, 0.25f, 1.0f));

    // A miniboss without a standing side still bursts, sounds, and starts an empty debris effect.
    for (const TSharedPtr<SVantirPolyShield>& Shield : Last->Shields)
    {
        for (int32 Index = 0; Index < Shield->NumSides; ++Index)
        {
            Shield->SetSideHealth(Index, 0.0f);
        }
    }
    // The list has shrunk to First and Last, so index 1 now means Last, whose sides were just
    // opened.
    Enemies().KillBoss(*View, 1);
    EXPECT_EQ(Enemies().Bosses.Num(), 1);
    EXPECT_EQ(View->Explosions.Items.Num(), 2);
    EXPECT_EQ(Sounds().GetPlays().Num(), 2);
    ASSERT_EQ(View->ShieldExplosions.Items.Num(), 2);
    EXPECT_TRUE(View->ShieldExplosions.Items[1]->Particles.IsEmpty());
}

// ---- The container ----------------------------------------------------------------------------------------

TEST_F(FEnemyTest, RemoveAllTakesEveryEnemyAndHeldPowerupOffTheFieldWithoutEffects)
{
    // The canvas holds other widgets too, so the counts are compared with this starting value and
    // not with zero.
    const int32 EmptyCanvas = NumOnCanvas();
    AddSaucer(200, FVector2D(100.0, 100.0), FVector2D(300.0, 0.0));
    AddSaucer(200, FVector2D(200.0, 200.0), FVector2D(-300.0, 0.0));
    AddSaucer(1000, FVector2D(300.0, 300.0), FVector2D(300.0, 0.0));
    AddBoss(2, FVector2D(400.0, 400.0));
    FScavenger& Scavenger = SpawnScavengerAt(FVector2D(500.0, 500.0));
    Hold(Scavenger, 3);
    const FScavenger::FHold Held = Scavenger.CollectedPowerups;
    const TSharedPtr<FEnemyBoss> Boss = Enemies().Bosses[0];
    // Three saucers, one miniboss, one scavenger and the three hidden power-ups it holds.
    EXPECT_EQ(NumOnCanvas(), EmptyCanvas + 8);
    Sounds().Reset();

    Enemies().RemoveAll();
    EXPECT_TRUE(Enemies().EnemyShips.IsEmpty());
    EXPECT_TRUE(Enemies().Bosses.IsEmpty());
    EXPECT_TRUE(Enemies().Scavengers.IsEmpty());
    EXPECT_EQ(Enemies().NumBigEnemyShips, 0);
    EXPECT_EQ(Enemies().NumSmallEnemyShips, 0);
    EXPECT_EQ(NumOnCanvas(), EmptyCanvas);
    EXPECT_FALSE(Boss->IsInstalled());
    for (const TSharedPtr<FPowerup>& Powerup : Held)
    {
        EXPECT_FALSE(Powerup->IsInstalled());
    }
    EXPECT_TRUE(View->Powerups.IsEmpty());
    EXPECT_TRUE(View->Explosions.Items.IsEmpty());
    EXPECT_TRUE(Sounds().GetPlays().IsEmpty());

    // On an empty container it does nothing.
    Enemies().RemoveAll();
    EXPECT_EQ(NumOnCanvas(), EmptyCanvas);
}

TEST_F(FEnemyTest, IndexesOutsideTheListsAreIgnored)
{
    AddSaucer(200, FVector2D(100.0, 100.0), FVector2D(300.0, 0.0));
    AddBoss(1, FVector2D(400.0, 400.0));
    SpawnScavengerAt(FVector2D(500.0, 500.0));
    const int32 Slots = NumOnCanvas();
    Sounds().Reset();
    // Each list has one entry, so -1 and 1 are the nearest indexes on either side of the only
    // valid one.
    for (const int32 Index : {-1, 1})
    {
        Enemies().KillEnemyShip(*View, Index);
        Enemies().KillBoss(*View, Index);
        Enemies().KillScavenger(*View, Index);
        Enemies().RemoveEnemyShip(Index);
        Enemies().RemoveScavenger(Index);
    }
    EXPECT_EQ(Enemies().EnemyShips.Num(), 1);
    EXPECT_EQ(Enemies().NumBigEnemyShips, 1);
    EXPECT_EQ(Enemies().Bosses.Num(), 1);
    EXPECT_EQ(Enemies().Scavengers.Num(), 1);
    EXPECT_EQ(NumOnCanvas(), Slots);
    EXPECT_TRUE(Sounds().GetPlays().IsEmpty());
}

TEST_F(FEnemyTest, AGameFromThirtyThousandPointsMeetsEveryEnemyKind)
{
    // As after initialisation: entering play resets the other two timers but not this one.
    View->TimeUntilNextScavenger = 5.0f;
    // Set before the transition, because the miniboss must be there as soon as play begins, ahead
    // of the first tick. At this score it is always the one-shield kind.
    View->StartingScore = 30000;
    View->bGodMode = true;
    View->TransitionTo(EGameState::Playing);
    ASSERT_EQ(Enemies().Bosses.Num(), 1) << "a miniboss from the start";
    EXPECT_EQ(Enemies().Bosses[0]->Value, 1500);

    bool bSawSaucer = false;
    bool bSawScavenger = false;
    // At most 30 seconds of whole frames, ending as soon as both have been seen. The scavenger is
    // due after 5 seconds and the saucer interval at 30,000 points is 10 - 8 * 0.3 = 7.6 seconds.
    for (int32 Frame = 0; Frame < 30 * 60 && !(bSawSaucer && bSawScavenger); ++Frame)
    {
        View->Tick(Step);
        // Once set, the flag stays set, since one kind may have left the field again before the
        // other appears.
        bSawSaucer |= !Enemies().EnemyShips.IsEmpty();
        bSawScavenger |= !Enemies().Scavengers.IsEmpty();
    }
    EXPECT_TRUE(bSawSaucer);
    EXPECT_TRUE(bSawScavenger);
}
} // namespace

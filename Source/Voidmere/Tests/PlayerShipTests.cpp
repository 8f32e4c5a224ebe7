/*
 * Tests the player's ship inside a game that has just started: flight, firing, shield and
 * invincibility, loss and respawn. Tests of the ship alone call its Perform through the fixture's
 * helper and set the view's input flags, such as bThrustActive, by hand. Tests of loss and respawn
 * tick the whole view, because the delays, the scheduled second burst and the search for a clear
 * centre run there. The ship belongs to the view, and the fixture keeps only a plain pointer to
 * it.
 */
#include "Asteroid.h"
#include "Explosions.h"
#include "HorizontalBox.h"
#include "LoopedSound.h"
#include "PlayViewTest.h"
#include "PlayerShip.h"
#include "Torpedo.h"
#include "VantirMath.h"
#include "VantirSpriteWidgetAtlas.h"

#include <cmath>

namespace
{
class FPlayerShipTest : public FPlayingViewTest
{
protected:

    // Steps the ship without the rest of the view, so no rock, wave or scheduled task moves
    // meanwhile.
    void Perform(const float DeltaTime, const int32 Frames = 1)
    {
        for (int32 Frame = 0; Frame < Frames; ++Frame)
        {
            Ship->Perform(*View, DeltaTime);
        }
    }

    // Keeps the wave step idle: it only starts counting once the field has no rock.
    TSharedPtr<FAsteroid> AddStillRock(const FVector2D& Position)
    {
        // The rock is returned as well as added, so that a test can move it later. With zero
        // velocity it stays where it was put.
        const TSharedPtr<FAsteroid> Rock = FAsteroid::Create(View->LargeRockAtlas);
        Rock->Value = 20;
        Rock->Spawn(Position, FVector2D(0.0, 0.0), 1.0f);
        View->Asteroids.Items.Add(Rock);
        View->NextWaveCountdown = 3.0f;
        return Rock;
    }

};

TEST_F(FPlayerShipTest, StartsAtTheCentreAtRestWithItsDefencesHidden)
{
    ASSERT_TRUE(Ship);
    EXPECT_TRUE(View->IsPlayerShipPresent());
    EXPECT_EQ(Ship->GetPosition(), FVector2D(960.0, 540.0));
    EXPECT_EQ(Ship->Inertia, FVector2D(0.0, 0.0));
    EXPECT_EQ(Ship->GetSize(), FVector2D(32.0, 32.0));
    // 12.8 is 0.4 of the 32 pixel width, so the hit circle is smaller than the sprite.
    EXPECT_FLOAT_EQ(Ship->GetRadius(), 12.8f);
    ASSERT_TRUE(Ship->ShieldSprite);
    ASSERT_TRUE(Ship->InvincibilitySprite);
    EXPECT_FALSE(Ship->ShieldSprite->IsShown());
    EXPECT_FALSE(Ship->InvincibilitySprite->IsShown());
    EXPECT_EQ(Ship->ShieldSprite->CurrentCelIndex, 0);
    EXPECT_EQ(Ship->InvincibilitySprite->CurrentCelIndex, 1);
    EXPECT_EQ(Ship->ShieldSprite->GetSize(), FVector2D(48.0, 48.0));
}

TEST_F(FPlayerShipTest, ThrustAcceleratesToTheSpeedCapAndTheShipThenDriftsWithoutDrag)
{
    // Angle 0 points up and angles grow clockwise, so 90 points along positive X.
    Ship->SetAngle(90.0f);
    View->bThrustActive = true;
    Perform(1.0f / 60.0f);
    EXPECT_EQ(Ship->CurrentCelIndex, 1);
    EXPECT_EQ(Sounds().CountPlaysOf(View->ThrustSound), 1);

    // With the frame above this makes 60 frames, one second, and a speed of 650: thrust adds 650
    // per second. The sound lasts about six frames; should rounding stretch that to seven, the
    // plays at frames 1, 8 and so on up to 57 still number nine.
    Perform(1.0f / 60.0f, 59);
    EXPECT_NEAR(Ship->Inertia.X, 650.0, 1e-3);
    EXPECT_NEAR(Ship->Inertia.Y, 0.0, 1e-9);
    // The 0.1 s thrust sound is played again each time it has run out.
    EXPECT_GE(Sounds().CountPlaysOf(View->ThrustSound), 9);

    // 93 frames would give 650 * 1.55 = 1007.5, so the cap of 1000 has just taken hold.
    Perform(1.0f / 60.0f, 33);
    EXPECT_NEAR(Ship->Inertia.Size(), 1000.0, 1e-9);
    Perform(1.0f / 60.0f, 60);
    EXPECT_NEAR(Ship->Inertia.Size(), 1000.0, 1e-9);

    View->bThrustActive = false;
    Perform(1.0f / 60.0f);
    EXPECT_EQ(Ship->CurrentCelIndex, 0);
    const int32 ThrustPlays = Sounds().CountPlaysOf(View->ThrustSound);
    const FVector2D Drift = Ship->Inertia;
    Perform(1.0f / 60.0f, 120);
    // Compared exactly, since a drifting ship's velocity must not be touched at all.
    EXPECT_EQ(Ship->Inertia, Drift);
    EXPECT_EQ(Sounds().CountPlaysOf(View->ThrustSound), ThrustPlays);
}

TEST_F(FPlayerShipTest, FasterThanTheCapIsKeptUntilTheNextThrustFrame)
{
    // The cap belongs to thrust: a speed of 1500 survives three frames of drifting, and the first
    // thrust frame brings it down to 1000 while the ship goes on upwards.
    Ship->Inertia = FVector2D(0.0, -1500.0);
    Perform(0.1f, 3);
    EXPECT_EQ(Ship->Inertia, FVector2D(0.0, -1500.0));
    View->bThrustActive = true;
    Perform(0.1f);
    EXPECT_NEAR(Ship->Inertia.Size(), 1000.0, 1e-9);
    EXPECT_LT(Ship->Inertia.Y, -999.0);
}

TEST_F(FPlayerShipTest, TurningKeepsTheSignOfTheAngle)
{
    struct FCase
    {
        float Force;
        int32 Frames;
        float Expected;
    };
    // Full force turns 300 degrees per second. The third case turns 1.5 s to -450, which wraps to
    // -90 and not to 270.
    const FCase Cases[] = {{1.0f, 60, 300.0f}, {-1.0f, 60, -300.0f}, {-1.0f, 90, -90.0f}, {0.5f, 30, 75.0f}};
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(testing::Message() << "force " << Case.Force << " for " << Case.Frames << " frames");
        Ship->SetAngle(0.0f);
        View->RotationForce = Case.Force;
        float Lowest = 0.0f;
        for (int32 Frame = 0; Frame < Case.Frames; ++Frame)
        {
            Perform(1.0f / 60.0f);
            // Watches each frame, because the angle must wrap before it is seen at -360, not
            // merely end in range.
            Lowest = FMath::Min(Lowest, Ship->GetAngle());
        }
        EXPECT_NEAR(Ship->GetAngle(), Case.Expected, 1e-3);
        EXPECT_GT(Lowest, -360.0f);
    }
}

TEST_F(FPlayerShipTest, SingleAndDoubleShotsLeaveFromTheirOffsetsWithTheShipsVelocity)
{
    struct FCase
    {
        int32 DoubleShots;
        float Angle;
        FVector2D Inertia;
        TArray<FVector2D> Starts;
        FVector2D Velocity;
        int32 DoubleShotsAfter;
    };
    // A single shot starts 18 pixels ahead of the ship at (100, 100), which at 90 degrees is (118,
    // 100). A double shot starts 8 pixels to either side, and at 180 degrees the two sides swap.
    // The shot's own speed of 600 is added to the ship's velocity: 600 + 50 = 650. A pair uses up
    // one double shot, not two.
    const FCase Cases[] = {
        {0, 90.0f, FVector2D(0.0, 0.0), {FVector2D(118.0, 100.0)}, FVector2D(600.0, 0.0), 0},
        {0, 90.0f, FVector2D(50.0, 20.0), {FVector2D(118.0, 100.0)}, FVector2D(650.0, 20.0), 0},
        {1,
         0.0f,
         FVector2D(0.0, 0.0),
         {FVector2D(108.0, 100.0), FVector2D(92.0, 100.0)},
         FVector2D(0.0, -600.0),
         0},
        {5,
         180.0f,
         FVector2D(0.0, 0.0),
         {FVector2D(92.0, 100.0), FVector2D(108.0, 100.0)},
         FVector2D(0.0, 600.0),
         4},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(testing::Message() << "double shots " << Case.DoubleShots << " angle " << Case.Angle);
        // Frees the torpedoes of the case before, so that this one again takes them from the front
        // of the pool.
        for (const TSharedPtr<FTorpedo>& Torpedo : View->Torpedoes)
        {
            Torpedo->LifeRemaining = 0.0f;
        }
        Sounds().Reset();
        Ship->Spawn(FVector2D(100.0, 100.0), Case.Inertia, 1.0f);
        Ship->SetAngle(Case.Angle);
        Ship->DoubleShots.Set(Case.DoubleShots);

        View->Call(TEXT("OnFireTorpedo"));

        EXPECT_EQ(Sounds().CountPlaysOf(View->TorpedoSound), 1);
        EXPECT_EQ(Ship->DoubleShots.Value, Case.DoubleShotsAfter);
        // Looks one torpedo past a pair, to catch a shot too many.
        for (int32 Index = 0; Index < 3; ++Index)
        {
            const TSharedPtr<FTorpedo>& Torpedo = View->Torpedoes[Index];
            ASSERT_EQ(Torpedo->IsAlive(), Index < Case.Starts.Num()) << "torpedo " << Index;
            if (Index >= Case.Starts.Num())
            {
                continue;
            }
            EXPECT_TRUE(Torpedo->bFiredByPlayer);
            EXPECT_EQ(Torpedo->LifeRemaining, 1.5f);
            EXPECT_TRUE(Torpedo->IsShown());
            EXPECT_NEAR(Torpedo->GetPosition().X, Case.Starts[Index].X, 1e-4);
            EXPECT_NEAR(Torpedo->GetPosition().Y, Case.Starts[Index].Y, 1e-4);
            EXPECT_NEAR(Torpedo->Inertia.X, Case.Velocity.X, 1e-4);
            EXPECT_NEAR(Torpedo->Inertia.Y, Case.Velocity.Y, 1e-4);
        }
    }
}

TEST_F(FPlayerShipTest, DoubleShotWithOneFreeTorpedoFiresOneAndStillCounts)
{
    // Leaves only the first torpedo free. The pair is then cut to one shot, but still costs a full
    // double shot: 3 becomes 2.
    for (int32 Index = 1; Index < View->Torpedoes.Num(); ++Index)
    {
        View->Torpedoes[Index]->LifeRemaining = 1.0f;
    }
    Ship->DoubleShots.Set(3);
    View->Call(TEXT("OnFireTorpedo"));
    EXPECT_TRUE(View->Torpedoes[0]->IsAlive());
    EXPECT_EQ(Ship->DoubleShots.Value, 2);

    // None free: no sound and no shot counted.
    Sounds().Reset();
    // The shot above took the last free torpedo.
    View->Call(TEXT("OnFireTorpedo"));
    EXPECT_EQ(Ship->DoubleShots.Value, 2);
    EXPECT_EQ(Sounds().GetPlays().Num(), 0);
}

TEST_F(FPlayerShipTest, HitsAreAbsorbedByGodModeThenInvincibilityThenTheShownShield)
{
    struct FCase
    {
        const char* Name;
        bool bGodMode;
        float Invincibility;
        float Shield;
        bool bShieldKey;
        bool bAbsorbed;
        float ShieldAfter;
    };
    // A hit costs 4 shield units: 10 becomes 6, and 3 stops at 0 yet still absorbs the hit. God
    // mode and invincibility come first and leave the shield's units alone. Units without the key,
    // or the key without units, do not help.
    const FCase Cases[] = {
        {"god mode", true, 0.0f, 10.0f, true, true, 10.0f},
        {"invincibility", false, 5.0f, 10.0f, true, true, 10.0f},
        {"shield", false, 0.0f, 10.0f, true, true, 6.0f},
        {"last shield units", false, 0.0f, 3.0f, true, true, 0.0f},
        {"shield not raised", false, 0.0f, 10.0f, false, false, 10.0f},
        {"nothing", false, 0.0f, 0.0f, true, false, 0.0f},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        View->bGodMode = Case.bGodMode;
        View->bShieldActive = Case.bShieldKey;
        Ship->Invincibility.Set(Case.Invincibility);
        Ship->Shield.Set(Case.Shield);
        // The shield sprite shows what this frame's step saw.
        Perform(0.0f);
        // The zero-length step before this refreshes the sprites without draining any time; sounds
        // are cleared after it so that only the hit is counted.
        Sounds().Reset();

        EXPECT_EQ(Ship->AbsorbHit(*View), Case.bAbsorbed);
        EXPECT_EQ(Ship->Shield.Value, Case.ShieldAfter);
        EXPECT_EQ(Sounds().CountPlaysOf(View->ShieldBonkSound), Case.bAbsorbed ? 1 : 0);
        EXPECT_EQ(Sounds().GetPlays().Num(), Case.bAbsorbed ? 1 : 0);
    }
}

TEST_F(FPlayerShipTest, ShieldShowsWhileTheKeyIsHeldWithUnitsLeft)
{
    Ship->SetAngle(90.0f);
    Ship->Shield.Set(2.5f);
    View->bShieldActive = true;
    // The raised shield drains one unit per second, so five half seconds use up 2.5. It still
    // shows in the fifth frame, which ends at zero, and is hidden from the sixth on.
    for (int32 Frame = 0; Frame < 5; ++Frame)
    {
        Perform(0.5f);
        EXPECT_TRUE(Ship->ShieldSprite->IsShown()) << "frame " << Frame;
        // Two pixels behind the centre; the sprite itself does not turn.
        EXPECT_NEAR(Ship->ShieldSprite->GetPosition().X, Ship->GetPosition().X - 2.0, 1e-4);
        EXPECT_NEAR(Ship->ShieldSprite->GetPosition().Y, Ship->GetPosition().Y, 1e-4);
        EXPECT_EQ(Ship->ShieldSprite->GetAngle(), 0.0f);
    }
    EXPECT_EQ(Ship->Shield.Value, 0.0f);
    Perform(0.5f);
    EXPECT_FALSE(Ship->ShieldSprite->IsShown());

    Ship->Shield.Set(2.0f);
    // With the key up, two seconds pass without costing a unit.
    View->bShieldActive = false;
    Perform(0.5f, 4);
    EXPECT_FALSE(Ship->ShieldSprite->IsShown());
    EXPECT_EQ(Ship->Shield.Value, 2.0f);
}

TEST_F(FPlayerShipTest, InvincibilityGlowsSteadilyThenBlinksThroughItsLastFiveSeconds)
{
    const float Step = 1.0f / 64.0f;
    Ship->SetAngle(45.0f);
    Ship->Invincibility.Set(30.0f);
    // Fixes the phase of the blinking, on which the frame numbers below depend.
    Ship->InvincibilityBlinkTimer = 0.5f;
    TArray<uint8> Shown;
    // 1920 frames make the 30 s, and two more show the sprite once the time is up.
    for (int32 Frame = 0; Frame < 30 * 64 + 2; ++Frame)
    {
        Perform(Step);
        Shown.Add(Ship->InvincibilitySprite->IsShown() ? 1 : 0);
    }
    // 1600 frames are 25 s, which leaves exactly 5 s; up to there the glow is steady.
    for (int32 Frame = 0; Frame < 1600; ++Frame)
    {
        ASSERT_TRUE(Shown[Frame]) << "frame " << Frame;
    }
    // Each half second of the last five starts hidden.
    const auto ExpectRun = [&Shown](const int32 First, const int32 Last, const bool bShown)
    {
        for (int32 Frame = First; Frame <= Last; ++Frame)
        {
            EXPECT_EQ(Shown[Frame] != 0, bShown) << "frame " << Frame;
        }
    };
    // The first hidden run is 16 frames, a quarter second. After that, 17 hidden and 15 shown
    // frames make a cycle of 32, half a second.
    ExpectRun(1600, 1615, false);
    ExpectRun(1616, 1630, true);
    ExpectRun(1631, 1647, false);
    ExpectRun(1648, 1662, true);
    ExpectRun(1920, 1921, false);
    EXPECT_EQ(Ship->Invincibility.Value, 0.0f);

    // Above five seconds the glow is steady again. Unlike the shield, this sprite turns with the
    // ship and sits two pixels ahead of the centre.
    Ship->Invincibility.Set(10.0f);
    Perform(Step);
    EXPECT_EQ(Ship->InvincibilitySprite->GetAngle(), 45.0f);
    const FVector2D Ahead = Ship->GetPosition() + Vantir::Rotate(FVector2D(0.0, -2.0), 45.0f);
    EXPECT_NEAR(Ship->InvincibilitySprite->GetPosition().X, Ahead.X, 1e-4);
    EXPECT_NEAR(Ship->InvincibilitySprite->GetPosition().Y, Ahead.Y, 1e-4);
}

TEST_F(FPlayerShipTest, LosingAShipBurstsTwiceTakesALifeAndWaitsToRespawn)
{
    AddStillRock(FVector2D(100.0, 100.0));
    View->DestroyPlayerShip();

    EXPECT_FALSE(View->IsPlayerShipPresent());
    EXPECT_EQ(View->NumPlayerShips, 2);
    EXPECT_EQ(View->PlayerShipsReadout->GetChildrenCount(), 2);
    EXPECT_TRUE(Ship->bSpawnPending);
    EXPECT_EQ(View->RespawnDelay, 4.0f);
    EXPECT_EQ(Sounds().CountPlaysOf(View->PlayerShipDestroyedSound), 1);
    // The first burst is there at once, before any tick.
    ASSERT_EQ(View->Explosions.Items.Num(), 1);
    EXPECT_EQ(View->Explosions.Items[0]->Particles.Num(), 80);
    EXPECT_EQ(View->Explosions.Items[0]->MaxParticleSize, 6.0f);
    EXPECT_EQ(View->Explosions.Items[0]->GetPosition(), FVector2D(960.0, 540.0));

    // The bigger burst follows 0.66 s later at the same place.
    View->TickFor(0.6f);
    EXPECT_EQ(View->Explosions.Items.Num(), 1);
    View->TickFor(0.1f);
    ASSERT_EQ(View->Explosions.Items.Num(), 2);
    EXPECT_EQ(View->Explosions.Items[1]->MaxParticleSize, 9.0f);
    EXPECT_EQ(View->Explosions.Items[1]->Particles.Num(), 80);
    // This burst was made during the ticks above and may have been stepped since, so its place
    // before the last move is compared.
    EXPECT_EQ(View->Explosions.Items[1]->OldPosition, FVector2D(960.0, 540.0));
}

TEST_F(FPlayerShipTest, SecondBurstIsDroppedWhenThePlayHasEndedBeforeIt)
{
    // Explode alone schedules the second burst without taking a life, and the play ends well
    // before its 0.66 s are over.
    Ship->Explode(*View);
    View->TransitionTo(EGameState::MainMenu);
    View->TickFor(1.0f);
    EXPECT_TRUE(View->Explosions.Items.IsEmpty());
    EXPECT_TRUE(View->ScheduledTasks.IsEmpty());
}

TEST_F(FPlayerShipTest, RespawnZoneIsBlockedByAnyRockBoxTouchingIt)
{
    struct FCase
    {
        float Shield;
        double RockX;
        bool bSafe;
    };
    // A large rock is 128 pixels wide; the zone is 480 wide, or 240 with more than 3 shield units.
    const FCase Cases[] = {{0.0f, 1264.0, false}, {0.0f, 1264.5, true},  {3.0f, 1264.0, false},
                           {4.0f, 1264.0, true},  {4.0f, 1144.0, false}, {4.0f, 1144.5, true}};
    // The check answers no unless a ship is waiting, so the flag is set by hand. The last lines
    // show the same: even an empty field gives false without it.
    Ship->bSpawnPending = true;
    // Around the centre at 960 the wide zone reaches 240, and the rock adds 64, so they touch up
    // to 1264. The narrow zone reaches 120, which gives 1144. Exactly 3 units still means the wide
    // zone, and mere contact already blocks.
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(testing::Message() << "shield " << Case.Shield << " rock at " << Case.RockX);
        View->Asteroids.RemoveAll();
        AddStillRock(FVector2D(Case.RockX, 540.0));
        Ship->Shield.Set(Case.Shield);
        EXPECT_EQ(View->IsSafeToSpawnPlayer(), Case.bSafe);
    }
    Ship->bSpawnPending = false;
    View->Asteroids.RemoveAll();
    EXPECT_FALSE(View->IsSafeToSpawnPlayer());
}

TEST_F(FPlayerShipTest, ShipComesBackAtTheCentreOnlyOnceTheCentreIsClear)
{
    const TSharedPtr<FAsteroid> Blocker = AddStillRock(FVector2D(1264.0, 540.0));
    Ship->Inertia = FVector2D(30.0, 0.0);
    Ship->DoubleShots.Set(7);
    View->DestroyPlayerShip();
    // One second longer than the delay, so by now only the rock holds the ship back.
    View->TickFor(5.0f);
    EXPECT_TRUE(Ship->bSpawnPending);
    EXPECT_FALSE(View->IsPlayerShipPresent());

    // A ship waiting for its respawn still turns to the aim.
    View->Call(TEXT("OnAimPlayerShip"), {FVector2D(-1.0, 0.0)});
    EXPECT_FLOAT_EQ(Ship->GetAngle(), 270.0f);

    // The rock's left edge moves to 1300 - 64 = 1236, beyond the zone's edge at 1200, and the next
    // frame brings the ship back. Its velocity is reset, while double shots and the aimed angle
    // carry over.
    Blocker->Spawn(FVector2D(1300.0, 540.0), FVector2D(0.0, 0.0), 1.0f);
    View->Tick(1.0f / 60.0f);
    EXPECT_TRUE(View->IsPlayerShipPresent());
    EXPECT_FALSE(Ship->bSpawnPending);
    EXPECT_EQ(Ship->GetPosition(), FVector2D(960.0, 540.0));
    EXPECT_EQ(Ship->Inertia, FVector2D(0.0, 0.0));
    EXPECT_EQ(Ship->DoubleShots.Value, 7);
    EXPECT_FLOAT_EQ(Ship->GetAngle(), 270.0f);
}

TEST_F(FPlayerShipTest, LosingTheLastShipEndsTheGameFourSecondsLater)
{
    // Leaves one ship, so the loss below is the last.
    View->AdjustPlayerShipsLeft(-2);
    AddStillRock(FVector2D(960.0, 100.0));
    View->DestroyPlayerShip();
    EXPECT_EQ(View->NumPlayerShips, 0);
    EXPECT_EQ(View->PlayerShipsReadout->GetChildrenCount(), 0);

    // 3.9 s and then 4.1 s bracket the delay, so rounding in the frame length does not matter.
    View->TickFor(3.9f);
    EXPECT_EQ(View->GameState, EGameState::Playing);
    View->TickFor(0.2f);
    EXPECT_EQ(View->GameState, EGameState::GameOver);
    EXPECT_FALSE(View->PlayerShip);
}

TEST_F(FPlayerShipTest, AimTurnsTheShipOnlyInPlay)
{
    // Y grows downwards, so (0, 1) aims down, which is 180 degrees.
    View->Call(TEXT("OnAimPlayerShip"), {FVector2D(0.0, 1.0)});
    EXPECT_FLOAT_EQ(Ship->GetAngle(), 180.0f);
    View->TransitionTo(EGameState::MainMenu);
    // The menu keeps the ship object here; without this check the plain pointer might be read
    // after the ship is gone.
    ASSERT_EQ(View->PlayerShip.Get(), Ship);
    View->Call(TEXT("OnAimPlayerShip"), {FVector2D(1.0, 0.0)});
    EXPECT_FLOAT_EQ(Ship->GetAngle(), 180.0f);
}

TEST_F(FPlayerShipTest, GodModeGameStartsWithTenThousandDoubleShots)
{
    // The double shots are handed out as a game starts, and the fixture's game is already running.
    // Game over releases its ship, so a new one is made with the flag set.
    View->bGodMode = true;
    View->TransitionTo(EGameState::GameOver);
    View->TransitionTo(EGameState::Playing);
    // Goes through the view because the fixture's Ship still points at the ship that game over
    // released.
    ASSERT_TRUE(View->PlayerShip);
    EXPECT_EQ(View->PlayerShip->DoubleShots.Value, 10000);
    EXPECT_EQ(View->DoubleGunReadout->GetText().ToString(), TEXT("10000"));
}
} // namespace

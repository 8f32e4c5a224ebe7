/*
 * Checks what happens when things on the field meet. Most tests place a few objects, give them the
 * path they cover in one frame, call CheckCollisions once and read the outcome from the view:
 * lives, score, list sizes, shield sides, bursts and sounds. Objects go straight into the view's
 * own lists, so tests that loop over cases must clear those lists and free the torpedo slot
 * between rounds. One test calls the shield bounce directly, and the last two play a game from the
 * menu by ticking the view.
 */
#include "Asteroid.h"
#include "EnemyBoss.h"
#include "EnemyShip.h"
#include "Explosions.h"
#include "HorizontalBox.h"
#include "PlayViewTest.h"
#include "PlayerShip.h"
#include "Powerup.h"
#include "SVantirPolyShield.h"
#include "Scavenger.h"
#include "ShieldBounce.h"
#include "Torpedo.h"
#include "VantirMath.h"
#include "VantirSpriteWidgetAtlas.h"

namespace
{
// Component of a unit vector that points along a diagonal.
constexpr double InvSqrt2 = 0.70710678118654752;

// Adds helpers for placing rocks, shots, enemies, power-ups and a miniboss to a view that is
// already in play.
class FCollisionTest : public FPlayingViewTest
{
protected:

    // Adds a rock at rest, so it meets something only where the test puts it or gives it a path
    // with SetPath.
    TSharedPtr<FAsteroid> AddRock(const int32 Value, const FVector2D& Position)
    {
        UVantirSpriteWidgetAtlas* const Atlas = Value == 20   ? View->LargeRockAtlas
                                                : Value == 50 ? View->MediumRockAtlas
                                                              : View->SmallRockAtlas;
        const TSharedPtr<FAsteroid> Rock = FAsteroid::Create(Atlas);
        Rock->Value = Value;
        Rock->Spawn(Position, FVector2D(0.0, 0.0), 1.0f);
        View->Asteroids.Items.Add(Rock);
        return Rock;
    }

    // Sends pool torpedo Index along one frame's path. The inertia is the speed that covers that
    // path in a sixtieth of a second: 400 pixels give 24000 per second. The life above zero is
    // what puts it in flight.
    FTorpedo& Launch(const int32 Index, const FVector2D& From, const FVector2D& To, const bool bFiredByPlayer)
    {
        FTorpedo& Torpedo = *View->Torpedoes[Index];
        Torpedo.bFiredByPlayer = bFiredByPlayer;
        Torpedo.Spawn(From, (To - From) * 60.0, 1.5f);
        // Spawn is given only the start, so the whole segment is set after it.
        SetPath(Torpedo, From, To);
        return Torpedo;
    }

    // Builds the saucer without an atlas, so its size is set by hand and passed on to the widget.
    // Its life is 0, yet it can still be hit: being in the list is what counts for the checks.
    TSharedPtr<FEnemyShip> AddSaucer(const FVector2D& Position)
    {
        const TSharedPtr<FEnemyShip> Saucer = SNew(FEnemyShip);
        Vantir::Install(Saucer, 0.375f);
        Saucer->SetSize(FVector2D(64.0, 32.0));
        Saucer->UpdateWidgetSize();
        Saucer->Value = 200;
        Saucer->Spawn(Position, FVector2D(0.0, 0.0), 0.0f);
        View->Enemies.EnemyShips.Add(Saucer);
        return Saucer;
    }

    // Built by hand like the saucer, with the 500 points that a regular scavenger is worth.
    TSharedPtr<FScavenger> AddScavenger(const FVector2D& Position)
    {
        const TSharedPtr<FScavenger> Scavenger = SNew(FScavenger);
        Vantir::Install(Scavenger, 0.5f);
        Scavenger->SetSize(FVector2D(32.0, 32.0));
        Scavenger->UpdateWidgetSize();
        Scavenger->Value = 500;
        Scavenger->Spawn(Position, FVector2D(0.0, 0.0), 0.0f);
        View->Enemies.Scavengers.Add(Scavenger);
        return Scavenger;
    }

    // Adds a free power-up at rest. The kind is overwritten after MakePowerup so that the test
    // decides it, and it may be a value outside EPowerupKind.
    TSharedPtr<FPowerup> AddPowerup(const uint8 Kind, const FVector2D& Position)
    {
        TSharedPtr<FPowerup> Powerup;
        View->MakePowerup(Powerup, Position);
        Powerup->Kind = Kind;
        Powerup->OldPosition = Position;
        Powerup->UnwrappedNewPosition = Position;
        View->Powerups.Add(Powerup);
        return Powerup;
    }

    // Puts the ship at rest at the given place; this also brings back a ship that was lost in an
    // earlier round of a loop.
    void PlaceShip(const FVector2D& Position) { Ship->Spawn(Position, FVector2D(0.0, 0.0), 1.0f); }

    // Starts a game from the intro through the menu, as a player would.
    void StartGameFromTheIntro()
    {
        View->TransitionTo(EGameState::MainMenu);
        View->Call(TEXT("OnStartButtonPressed"));
        // Waits slightly longer than the menu's outro, since play does not begin until that has
        // ended.
        View->TickFor(View->MenuOutroLength + 0.1f);
        ASSERT_EQ(View->GameState, EGameState::Playing);
        // The pointer is taken anew from the view so that it refers to the ship of the game just
        // started.
        Ship = View->PlayerShip.Get();
    }

    // A one-shield miniboss at rest; at creation its shield has not turned, so side 0 spans the angles 0
    // to 60.
    TSharedPtr<FEnemyBoss> AddBoss(const FVector2D& Position)
    {
        const TSharedPtr<FEnemyBoss> Boss = FEnemyBoss::Create(View->Miniboss1Atlas, 32.0f, 1500, 1, 100.0f);
        // The three positions are set alike, so the miniboss has no movement of its own during the
        // check.
        Boss->SetPosition(Position);
        Boss->OldPosition = Position;
        Boss->UnwrappedNewPosition = Position;
        View->Enemies.Bosses.Add(Boss);
        return Boss;
    }

    // Counts plays that match both the sound and the exact volume, so the same sound at another
    // volume does not count.
    int32 CountPlays(const USoundBase* const Sound, const float Volume) const
    {
        int32 Count = 0;
        for (const FSoundPlay& Play : Sounds().GetPlays())
        {
            Count += (Play.Sound == Sound && Play.VolumeMultiplier == Volume) ? 1 : 0;
        }
        return Count;
    }

    // Origin for the miniboss tests, which give places as a distance along Outward from here.
    const FVector2D BossCentre = FVector2D(400.0, 300.0);
    // Towards the middle of side 0, and across it.
    const FVector2D Outward = Vantir::AngleToVector2D(30.0f);
    // At right angles to Outward, 120 against 30 degrees, so a short step along it hardly changes
    // the distance from the centre.
    const FVector2D Across = Vantir::AngleToVector2D(120.0f);

};

// The path from 300 to 700 runs through a rock at 400, a saucer at 500 and a rock at 600. One
// contact uses the torpedo up, and the first rock in the list takes it.
TEST_F(FCollisionTest, TorpedoBreaksOnlyTheFirstRockOnItsPathAndScoresOnlyThePlayersShot)
{
    for (const bool bFiredByPlayer : {true, false})
    {
        SCOPED_TRACE(bFiredByPlayer ? "player's shot" : "enemy's shot");
        View->Asteroids.RemoveAll();
        View->Score.Set(0);
        const TSharedPtr<FAsteroid> First = AddRock(20, FVector2D(400.0, 300.0));
        const TSharedPtr<FAsteroid> Second = AddRock(20, FVector2D(600.0, 300.0));
        // On the path as well, but rocks come first and the torpedo dies there.
        AddSaucer(FVector2D(500.0, 300.0));
        FTorpedo& Torpedo = Launch(0, FVector2D(300.0, 300.0), FVector2D(700.0, 300.0), bFiredByPlayer);

        View->CheckCollisions();

        EXPECT_EQ(Torpedo.LifeRemaining, 0.0f);
        EXPECT_FALSE(Torpedo.IsShown());
        EXPECT_EQ(First->Value, 50);
        EXPECT_EQ(Second->Value, 20);
        // The first rock became two and the second is whole, which makes three.
        EXPECT_EQ(View->Asteroids.Items.Num(), 3);
        // Exactly 20 also shows that the saucer's 200 points were not given.
        EXPECT_EQ(View->Score.Value, bFiredByPlayer ? 20 : 0);
        // The saucer outlives the round and would otherwise stand in the next one too.
        View->Enemies.EnemyShips.Reset();
    }
}

// A contact is a crossing of the circle's edge during the frame, not mere overlap. Otherwise a
// torpedo that is already inside a rock's circle would hit it without having crossed anything.
TEST_F(FCollisionTest, ContactNeedsABoundaryCrossingOfTheTorpedoOrOfTheSweepingRock)
{
    struct FCase
    {
        const char* Name;
        FVector2D RockFrom;
        FVector2D RockTo;
        bool bHit;
    };
    // The torpedo barely moves, so the rock decides. From 400 to 470 its distance to the torpedo
    // drops from 100 to about 30 and the edge passes over it; from 460 to 470 it is inside at both
    // ends.
    const FCase Cases[] = {
        {"rock sweeps over the torpedo", FVector2D(400.0, 500.0), FVector2D(470.0, 500.0), true},
        {"both inside each other's circle", FVector2D(460.0, 500.0), FVector2D(470.0, 500.0), false},
        {"rock far away", FVector2D(100.0, 500.0), FVector2D(110.0, 500.0), false},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        View->Asteroids.RemoveAll();
        const TSharedPtr<FAsteroid> Rock = AddRock(20, Case.RockFrom);
        SetPath(*Rock, Case.RockFrom, Case.RockTo);
        FTorpedo& Torpedo = Launch(0, FVector2D(500.0, 500.0), FVector2D(501.0, 500.0), true);

        View->CheckCollisions();

        EXPECT_EQ(Torpedo.IsAlive(), !Case.bHit);
        EXPECT_EQ(Rock->Value, Case.bHit ? 50 : 20);
        // Ends the flight of a torpedo that hit nothing, as the next round launches the same pool
        // slot again.
        Torpedo.LifeRemaining = 0.0f;
    }
}

// The same path through the ship is flown twice, first by the player's own shot, which must leave
// the ship unharmed, then by an enemy's, which costs a ship.
TEST_F(FCollisionTest, EnemyTorpedoCostsTheShipWhileThePlayersOwnPassesIt)
{
    for (const bool bFiredByPlayer : {true, false})
    {
        SCOPED_TRACE(bFiredByPlayer ? "player's shot" : "enemy's shot");
        View->Explosions.RemoveAll(*View);
        PlaceShip(FVector2D(960.0, 540.0));
        Ship->Inertia = FVector2D(40.0, 0.0);
        FTorpedo& Torpedo = Launch(0, FVector2D(900.0, 540.0), FVector2D(1000.0, 540.0), bFiredByPlayer);

        View->CheckCollisions();

        EXPECT_EQ(Torpedo.IsAlive(), bFiredByPlayer);
        EXPECT_EQ(View->IsPlayerShipPresent(), bFiredByPlayer);
        if (!bFiredByPlayer)
        {
            // The hit's small burst at the torpedo's start, then the ship's own.
            ASSERT_GE(View->Explosions.Items.Num(), 2);
            EXPECT_EQ(View->Explosions.Items[0]->GetPosition(), FVector2D(900.0, 540.0));
            // Half the ship's velocity of 40, just as a rock's burst drifts at half the rock's.
            EXPECT_EQ(View->Explosions.Items[0]->Inertia, FVector2D(20.0, 0.0));
            EXPECT_EQ(View->Explosions.Items[0]->Particles.Num(), 40);
            EXPECT_EQ(View->NumPlayerShips, 2);
        }
        Torpedo.LifeRemaining = 0.0f;
    }
}

// Enemy fire passes through saucers and scavengers: the torpedo flies on and no points are given.
TEST_F(FCollisionTest, OnlyThePlayersTorpedoesHitSaucersAndScavengersForTheirPoints)
{
    struct FCase
    {
        bool bScavenger;
        bool bFiredByPlayer;
        int32 Points;
    };
    const FCase Cases[] = {{false, true, 200}, {false, false, 0}, {true, true, 500}, {true, false, 0}};
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(testing::Message() << (Case.bScavenger ? "scavenger" : "saucer") << " "
                                        << (Case.bFiredByPlayer ? "player" : "enemy"));
        // Enemies that a shot passed through are still listed, so both lists are emptied before
        // the next case.
        View->Enemies.EnemyShips.Reset();
        View->Enemies.Scavengers.Reset();
        View->Score.Set(0);
        if (Case.bScavenger)
        {
            AddScavenger(FVector2D(500.0, 200.0));
        }
        else
        {
            AddSaucer(FVector2D(500.0, 200.0));
        }
        FTorpedo& Torpedo = Launch(0, FVector2D(450.0, 200.0), FVector2D(550.0, 200.0), Case.bFiredByPlayer);

        View->CheckCollisions();

        EXPECT_EQ(Torpedo.IsAlive(), !Case.bFiredByPlayer);
        EXPECT_EQ(View->Score.Value, Case.Points);
        Torpedo.LifeRemaining = 0.0f;
    }
}

// Both power-ups lie 20 pixels from the scavenger, and the first is also 20 pixels from the ship.
// One must go into the hold, the other must wait, and the ship must come away empty-handed because
// the scavengers are dealt with first.
TEST_F(FCollisionTest, ScavengerTakesOnePowerupPerFrameBeforeTheShipCan)
{
    const TSharedPtr<FScavenger> Scavenger = AddScavenger(FVector2D(520.0, 500.0));
    const TSharedPtr<FPowerup> Taken = AddPowerup(2, FVector2D(500.0, 500.0));
    const TSharedPtr<FPowerup> Left = AddPowerup(3, FVector2D(540.0, 500.0));
    // The target is deliberately the power-up that is not taken. Taking any power-up must clear
    // it, so that the scavenger chooses afresh.
    Scavenger->Target = Left;
    // Close enough to collect the first one, clear of the scavenger itself.
    PlaceShip(FVector2D(480.0, 500.0));
    Sounds().Reset();

    View->CheckCollisions();

    ASSERT_EQ(Scavenger->CollectedPowerups.Num(), 1);
    EXPECT_EQ(Scavenger->CollectedPowerups[0], Taken);
    EXPECT_FALSE(Scavenger->Target.IsValid());
    // A collected power-up is hidden but stays on the canvas, so whoever empties the hold still
    // has to deal with its slot.
    EXPECT_TRUE(Taken->IsInstalled());
    EXPECT_FALSE(Taken->IsShown());
    ASSERT_EQ(View->Powerups.Num(), 1);
    EXPECT_EQ(View->Powerups[0], Left);
    // The double-gun pick-up sound, whatever the kind; the ship got nothing.
    EXPECT_EQ(Sounds().CountPlaysOf(View->GainDoubleGunPowerupSound), 1);
    EXPECT_EQ(Sounds().CountPlaysOf(View->GainShieldPowerupSound), 0);
    EXPECT_EQ(Ship->Shield.Value, 0.0f);
    EXPECT_TRUE(View->IsPlayerShipPresent());
}

// God mode saves the ship but does not soften the collision: in both rounds the rock breaks and
// its 20 points are given.
TEST_F(FCollisionTest, ShipFlyingIntoARockIsLostUnlessProtectedAndTheRockScoresForThePlayer)
{
    for (const bool bGodMode : {false, true})
    {
        SCOPED_TRACE(bGodMode ? "god mode" : "unprotected");
        View->bGodMode = bGodMode;
        View->Asteroids.RemoveAll();
        View->Score.Set(0);
        PlaceShip(FVector2D(960.0, 540.0));
        const TSharedPtr<FAsteroid> Rock = AddRock(20, FVector2D(1030.0, 540.0));

        View->CheckCollisions();

        EXPECT_EQ(View->IsPlayerShipPresent(), bGodMode);
        EXPECT_EQ(View->Score.Value, 20);
        EXPECT_EQ(Rock->Value, 50);
    }
    // Two rounds cost one ship between them, the unprotected one.
    EXPECT_EQ(View->NumPlayerShips, 2);
}

TEST_F(FCollisionTest, ShipRammingASaucerOrScavengerScoresItAndIsThenLost)
{
    for (const bool bScavenger : {false, true})
    {
        SCOPED_TRACE(bScavenger ? "scavenger" : "saucer");
        View->Enemies.EnemyShips.Reset();
        View->Enemies.Scavengers.Reset();
        View->Score.Set(0);
        PlaceShip(FVector2D(960.0, 540.0));
        // The first round's loss leaves this flag set. Without clearing it, the last check of the
        // second round would pass even if no loss had been recorded.
        Ship->bSpawnPending = false;
        if (bScavenger)
        {
            AddScavenger(FVector2D(975.0, 540.0));
        }
        else
        {
            AddSaucer(FVector2D(975.0, 540.0));
        }

        View->CheckCollisions();

        // The points are given although the ship is lost in the same contact.
        EXPECT_EQ(View->Score.Value, bScavenger ? 500 : 200);
        EXPECT_FALSE(View->IsPlayerShipPresent());
        EXPECT_TRUE(Ship->bSpawnPending);
    }
}

// Two power-ups lie 10 pixels from the ship on either side, and one frame may take just one of
// them. Kinds 0 and 4 give nothing and make no sound, but are used up all the same.
TEST_F(FCollisionTest, ShipCollectsAtMostOnePowerupAFrameWithTheEffectOfItsKind)
{
    struct FCase
    {
        uint8 Kind;
        int32 DoubleShots;
        float Shield;
        float Invincibility;
        USoundBase* Sound;
        const TCHAR* Flash;
    };
    const FCase Cases[] = {
        {1, 100, 0.0f, 0.0f, View->GainDoubleGunPowerupSound, TEXT("DoubleGunReadoutFlash")},
        {2, 0, 20.0f, 0.0f, View->GainShieldPowerupSound, TEXT("ShieldReadoutFlash")},
        {3, 0, 0.0f, 30.0f, View->GainShieldPowerupSound, TEXT("InvincibilityReadoutFlash")},
        {0, 0, 0.0f, 0.0f, nullptr, nullptr},
        {4, 0, 0.0f, 0.0f, nullptr, nullptr},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(testing::Message() << "kind " << int32(Case.Kind));
        View->RemovePowerups();
        // A flash still running from an earlier case would otherwise satisfy the animation check.
        View->StopAllAnimations();
        // The counters start from zero, so the values read back are exactly what the pick-up gave.
        Ship->DoubleShots.Set(0);
        Ship->Shield.Set(0.0f);
        Ship->Invincibility.Set(0.0f);
        Ship->InvincibilityBlinkTimer = 0.0f;
        PlaceShip(FVector2D(960.0, 540.0));
        const TSharedPtr<FPowerup> Other = AddPowerup(1, FVector2D(970.0, 540.0));
        const TSharedPtr<FPowerup> Powerup = AddPowerup(Case.Kind, FVector2D(950.0, 540.0));
        Sounds().Reset();

        View->CheckCollisions();

        EXPECT_EQ(Ship->DoubleShots.Value, Case.DoubleShots);
        EXPECT_EQ(Ship->Shield.Value, Case.Shield);
        EXPECT_EQ(Ship->Invincibility.Value, Case.Invincibility);
        // Picking up invincibility also sets the blink timer to 0.5; the other kinds leave it
        // alone.
        EXPECT_EQ(Ship->InvincibilityBlinkTimer, Case.Kind == 3 ? 0.5f : 0.0f);
        EXPECT_EQ(Sounds().GetPlays().Num(), Case.Sound ? 1 : 0);
        if (Case.Sound)
        {
            EXPECT_EQ(Sounds().GetPlays()[0].Sound, Case.Sound);
            EXPECT_TRUE(View->IsAnimationPlaying(View->FindAnimation(FName(Case.Flash))));
        }
        // The last one in the list is taken, with or without effect; the other waits for the next frame.
        EXPECT_FALSE(Powerup->IsInstalled());
        ASSERT_EQ(View->Powerups.Num(), 1);
        EXPECT_EQ(View->Powerups[0], Other);
    }
}

// Both rocks are 10 pixels from the enemy, so list order decides which one breaks. The second must
// stay whole in that frame, and no points are given as the player had no part in it.
TEST_F(FCollisionTest, SaucersAndScavengersBreakOnlyTheFirstRockTheyMeetWithoutPoints)
{
    for (const bool bScavenger : {false, true})
    {
        SCOPED_TRACE(bScavenger ? "scavenger" : "saucer");
        View->Asteroids.RemoveAll();
        View->Enemies.EnemyShips.Reset();
        View->Enemies.Scavengers.Reset();
        View->Score.Set(0);
        if (bScavenger)
        {
            AddScavenger(FVector2D(500.0, 500.0));
        }
        else
        {
            AddSaucer(FVector2D(500.0, 500.0));
        }
        const TSharedPtr<FAsteroid> First = AddRock(50, FVector2D(510.0, 500.0));
        const TSharedPtr<FAsteroid> Second = AddRock(50, FVector2D(490.0, 500.0));

        View->CheckCollisions();

        EXPECT_EQ(First->Value, 100);
        EXPECT_EQ(Second->Value, 50);
        EXPECT_EQ(View->Score.Value, 0);
    }
}

TEST_F(FCollisionTest, TorpedoWearsAStandingShieldSideDownAndDestroysTheBodyItReaches)
{
    struct FCase
    {
        const char* Name;
        double From;
        double To;
        bool bFiredByPlayer;
        float SideHealth;
        bool bTorpedoLives;
        bool bBossLives;
        int32 Points;
        float SideHealthAfter;
    };
    // Distances from the centre along the middle of side 0. Going from 40 to 25 crosses the side
    // but stops short of the body; going from 25 to 5 starts inside the ring, so it reaches the
    // body and leaves the side's health alone.
    const FCase Cases[] = {
        {"player's shot on a standing side", 40.0, 25.0, true, 1.0f, false, true, 0, 0.75f},
        {"enemy's shot on a weak side", 40.0, 25.0, false, 0.1f, false, true, 0, 0.0f},
        {"shot through an open side", 40.0, 25.0, true, 0.0f, true, true, 0, 0.0f},
        {"player's shot on the body", 25.0, 5.0, true, 1.0f, false, false, 1500, 1.0f},
        {"enemy's shot on the body", 25.0, 5.0, false, 1.0f, false, false, 0, 1.0f},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        View->Enemies.RemoveAll();
        View->Explosions.RemoveAll(*View);
        View->Score.Set(0);
        const TSharedPtr<FEnemyBoss> Boss = AddBoss(BossCentre);
        // Side 0 is the one that Outward passes through, so its health alone decides these cases.
        Boss->SetShieldSideHealth(1, 0, Case.SideHealth);
        const FVector2D To = BossCentre + Outward * Case.To;
        FTorpedo& Torpedo = Launch(0, BossCentre + Outward * Case.From, To, Case.bFiredByPlayer);
        Sounds().Reset();

        View->CheckCollisions();

        EXPECT_EQ(Torpedo.IsAlive(), Case.bTorpedoLives);
        EXPECT_EQ(View->Enemies.Bosses.Num(), Case.bBossLives ? 1 : 0);
        EXPECT_EQ(View->Score.Value, Case.Points);
        // Boss still holds a reference here, so the side can be read even after the miniboss has
        // left the list.
        EXPECT_FLOAT_EQ(Boss->GetShieldSideHealth(1, 0), Case.SideHealthAfter);
        // A spent torpedo with the miniboss still standing can only have been stopped by the
        // shield, which is when the bonk and the small burst are expected.
        const bool bShieldHit = Case.bBossLives && !Case.bTorpedoLives;
        EXPECT_EQ(CountPlays(View->ShieldBonkSound, 0.5f), bShieldHit ? 1 : 0);
        if (bShieldHit)
        {
            ASSERT_EQ(View->Explosions.Items.Num(), 1);
            // The burst appears at the end of the torpedo's path, not where the path cut the side;
            // the expected place is narrowed to float.
            EXPECT_EQ(View->Explosions.Items[0]->GetPosition(), FVector2D(float(To.X), float(To.Y)));
        }
        Torpedo.LifeRemaining = 0.0f;
    }

    // Four hits break a full side.
    View->Enemies.RemoveAll();
    const TSharedPtr<FEnemyBoss> Boss = AddBoss(BossCentre);
    // Pool slot 0 is launched again for each hit. Four times 0.25 is exactly 1, so the comparison
    // with 0 needs no tolerance.
    for (int32 Hit = 0; Hit < 4; ++Hit)
    {
        Launch(0, BossCentre + Outward * 40.0, BossCentre + Outward * 25.0, true);
        View->CheckCollisions();
    }
    EXPECT_EQ(Boss->GetShieldSideHealth(1, 0), 0.0f);
}

// Touching a standing side wears it by 0.25 whether or not the ship survives. With its shield
// raised the ship pays 4 units and is thrown outwards; without it, the ship is lost even though it
// holds 10 units.
TEST_F(FCollisionTest, ShipTouchingAStandingSideLosesFourShieldUnitsAndBouncesOffOrIsLost)
{
    struct FCase
    {
        const char* Name;
        bool bShieldRaised;
        double Sideways;
    };
    const FCase Cases[] = {
        {"moving along the ring, shield raised", true, 5.0},
        {"at rest, shield raised", true, 0.0},
        {"moving along the ring, unprotected", false, 5.0},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        View->Enemies.RemoveAll();
        const TSharedPtr<FEnemyBoss> Boss = AddBoss(BossCentre);
        // Starts well away from the miniboss, so that the shield can be put up before any contact.
        PlaceShip(FVector2D(100.0, 100.0));
        Ship->Shield.Set(10.0f);
        View->bShieldActive = Case.bShieldRaised;
        // Lets the ship take in whether its shield is raised. The zero time step means no movement
        // and no use of shield time, which the exact 6 units below depend on.
        Ship->Perform(*View, 0.0f);
        // The step's midpoint lies 40 pixels out, inside the reach of the shield but not of the body.
        const FVector2D Contact = BossCentre + Outward * 40.0;
        const FVector2D From = Contact + Across * Case.Sideways;
        const FVector2D To = Contact - Across * Case.Sideways;
        // The step runs 5 pixels to either side of the contact point. With Sideways at 0 it has no
        // length, which covers a ship that is touched while standing still.
        SetPath(*Ship, From, To);
        // Ten pixels in a sixtieth of a second is 600 per second; the resting case gets zero.
        Ship->Inertia = (To - From) * 60.0;
        const FVector2D InertiaBefore = Ship->Inertia;
        Sounds().Reset();

        View->CheckCollisions();

        EXPECT_EQ(View->IsPlayerShipPresent(), Case.bShieldRaised);
        EXPECT_FLOAT_EQ(Boss->GetShieldSideHealth(1, 0), 0.75f);
        EXPECT_EQ(CountPlays(View->ShieldBonkSound, 0.5f), 1);
        ASSERT_EQ(View->Enemies.Bosses.Num(), 1);
        if (!Case.bShieldRaised)
        {
            // A lost ship is not bounced, so its velocity must be as it was before the check.
            EXPECT_EQ(Ship->Inertia, InertiaBefore);
            continue;
        }
        EXPECT_EQ(Ship->Shield.Value, 6.0f);
        // Holds for the resting ship as well, which has no speed of its own to bounce with.
        EXPECT_GE(Ship->Inertia.Size(), 100.0);
        // Away from the miniboss, clear of the contact point.
        EXPECT_GT(Ship->Inertia.X * Outward.X + Ship->Inertia.Y * Outward.Y, 0.0);
        EXPECT_GE(FVector2D::Distance(Ship->UnwrappedNewPosition, Contact), 20.0);
    }
}

// Ten pixels from the centre is within the body, so the ship and the miniboss destroy each other,
// and the 1500 points are given regardless of the loss.
TEST_F(FCollisionTest, ShipRammingTheBodyDestroysTheMinibossAndScoresEvenWhenLost)
{
    AddBoss(BossCentre);
    PlaceShip(BossCentre + Outward * 10.0);

    View->CheckCollisions();

    EXPECT_FALSE(View->IsPlayerShipPresent());
    EXPECT_TRUE(View->Enemies.Bosses.IsEmpty());
    EXPECT_EQ(View->Score.Value, 1500);
}

// Wear grows with both size and speed: a large rock at 100, a medium one at 200 and a small one at
// 400 each take 0.5, and the large one at 200 takes the full 1. The last case comes within 10
// pixels of the centre, so it destroys the miniboss and leaves the side unworn.
TEST_F(FCollisionTest, RockWearsAShieldSideByItsSizeAndSpeedAndAlwaysBreaks)
{
    struct FCase
    {
        int32 Value;
        double Speed;
        double Distance;
        float SideHealthAfter;
        bool bBossLives;
    };
    // The distance of the step's midpoint keeps each rock's circle within the shield's reach but off the
    // body.
    const FCase Cases[] = {
        {20, 100.0, 85.0, 0.5f, true}, {50, 200.0, 55.0, 0.5f, true},  {100, 400.0, 40.0, 0.5f, true},
        {20, 200.0, 85.0, 0.0f, true}, {50, 100.0, 10.0, 1.0f, false},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(testing::Message() << "value " << Case.Value << " at " << Case.Speed);
        View->Enemies.RemoveAll();
        View->Asteroids.RemoveAll();
        View->Score.Set(0);
        const TSharedPtr<FEnemyBoss> Boss = AddBoss(BossCentre);
        const TSharedPtr<FAsteroid> Rock = AddRock(Case.Value, BossCentre);
        const FVector2D Midpoint = BossCentre + Outward * Case.Distance;
        // All cases cover the same two pixels, centred on the midpoint, so the path settles where
        // the contact is while the speed comes from the inertia set next.
        SetPath(*Rock, Midpoint + Across, Midpoint - Across);
        Rock->Inertia = Across * -Case.Speed;
        // A second rock in reach waits for the next frame.
        const TSharedPtr<FAsteroid> Other = AddRock(20, BossCentre);
        SetPath(*Other, Midpoint + Across, Midpoint - Across);
        Sounds().Reset();

        View->CheckCollisions();

        EXPECT_EQ(View->Enemies.Bosses.Num(), Case.bBossLives ? 1 : 0);
        EXPECT_FLOAT_EQ(Boss->GetShieldSideHealth(1, 0), Case.SideHealthAfter);
        // Neither a broken rock nor a miniboss destroyed by a rock gives the player points.
        EXPECT_EQ(View->Score.Value, 0);
        // Large and medium rocks show the break by a new value; a small one keeps its value and
        // leaves the canvas instead.
        EXPECT_TRUE(Rock->Value != Case.Value || !Rock->IsInstalled());
        EXPECT_EQ(Other->Value, 20);
        EXPECT_EQ(CountPlays(View->ShieldBonkSound, 0.5f), Case.bBossLives ? 1 : 0);
    }
}

// Calls the bounce by itself for the awkward inputs: no speed, no direction from centre to
// contact, and a push that cancels the motion. In all of them the ship must leave at 100 or more
// and end at least 20 pixels from the contact point.
TEST_F(FCollisionTest, ShieldBounceAlwaysEndsClearOfTheContactPoint)
{
    struct FCase
    {
        const char* Name;
        FVector2D Inertia;
        float Angle;
        FVector2D Contact;
        FVector2D Direction;
        double MinSpeed;
    };
    const FVector2D Centre(1000.0, 540.0);
    // The expected values fit a push away from the centre as strong as the ship's own speed. At
    // 300 upwards, a push of 300 to the right gives 300 times the root of two, about 424, along
    // the diagonal. At 30 sideways the sum is about 42 and is raised to 100. At 50 straight
    // inwards the sum is zero, so the outward direction has to be used instead.
    const FCase Cases[] = {
        {"at rest", FVector2D(0.0, 0.0), 0.0f, FVector2D(1030.0, 540.0), FVector2D(1.0, 0.0), 100.0},
        {"at rest on the centre", FVector2D(0.0, 0.0), 180.0f, Centre, FVector2D(0.0, 1.0), 100.0},
        {"pushed exactly against its motion", FVector2D(-50.0, 0.0), 0.0f, FVector2D(1030.0, 540.0),
         FVector2D(1.0, 0.0), 100.0},
        {"slow sideways", FVector2D(0.0, 30.0), 0.0f, FVector2D(1030.0, 540.0), FVector2D(InvSqrt2, InvSqrt2),
         100.0},
        {"fast", FVector2D(0.0, -300.0), 0.0f, FVector2D(1030.0, 540.0), FVector2D(InvSqrt2, -InvSqrt2),
         424.0},
    };
    // The contact point doubles as the ship's starting place, so the distance measured at the end
    // is what the bounce itself added.
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        PlaceShip(Case.Contact);
        Ship->Inertia = Case.Inertia;
        Ship->SetAngle(Case.Angle);

        BounceShipOffShield(*Ship, Case.Contact, Centre, View->GetWrapFunction());

        const double Speed = Ship->Inertia.Size();
        EXPECT_GE(Speed, Case.MinSpeed);
        EXPECT_LT(Speed, FMath::Max(Case.MinSpeed * 1.1, 425.0));
        // Dividing by the speed compares directions alone; the minimum speed checked above keeps
        // the divisor from being zero.
        EXPECT_NEAR(Ship->Inertia.X / Speed, Case.Direction.X, 1e-6);
        EXPECT_NEAR(Ship->Inertia.Y / Speed, Case.Direction.Y, 1e-6);
        const double Distance = FVector2D::Distance(Ship->UnwrappedNewPosition, Case.Contact);
        EXPECT_GE(Distance, 20.0);
        // The ship may pass the 20 pixels by less than one frame's travel, which at a speed of 424
        // is about 7 pixels.
        EXPECT_LT(Distance, 20.0 + Speed / 60.0 + 1e-3);
    }
}

// Plays the opening of a game through the view's own handlers instead of placing objects, so
// starting, spawning, aiming, firing, scoring and the readout have to work together.
TEST_F(FCollisionTest, ScriptedGameBreaksARockForTwentyPoints)
{
    StartGameFromTheIntro();
    // Long enough for the first wave to arrive with its four rocks.
    View->TickFor(2.1f);
    ASSERT_EQ(View->WaveNumber, 1);
    ASSERT_EQ(View->Asteroids.Items.Num(), 4);

    // Wait for a rock within a torpedo's reach, aim ahead of it and fire.
    bool bFired = false;
    // Gives up after 20 seconds of game time, so a wave that stays out of range fails the test
    // instead of hanging it.
    for (int32 Frame = 0; Frame < 60 * 20 && !bFired; ++Frame)
    {
        View->Tick(1.0f / 60.0f);
        for (const TSharedPtr<FAsteroid>& Rock : View->Asteroids.Items)
        {
            if (FVector2D::Distance(Rock->GetPosition(), Ship->GetPosition()) < 700.0)
            {
                // Aims where the rock will be when a shot travelling at 600 arrives, as the rock
                // keeps moving meanwhile.
                const FVector2D Aim = Vantir::ComputeFiringSolution(Ship->GetPosition(), 600.0f,
                                                                    Rock->GetPosition(), Rock->Inertia);
                View->Call(TEXT("OnAimPlayerShip"), {Aim});
                View->Call(TEXT("OnFireTorpedo"));
                bFired = true;
                // One shot is enough, and a second could break another rock and spoil the exact
                // score below.
                break;
            }
        }
    }
    ASSERT_TRUE(bFired);
    // Stops at the first points, or after two seconds without any, so that nothing later in the
    // game adds to the count.
    for (int32 Frame = 0; Frame < 120 && View->Score.Value == 0; ++Frame)
    {
        View->Tick(1.0f / 60.0f);
    }
    EXPECT_EQ(View->Score.Value, 20);
    // Four rocks with one split in two make five.
    EXPECT_EQ(View->Asteroids.Items.Num(), 5);
    EXPECT_EQ(View->PlayerScoreReadout->GetText().ToString(), TEXT("20"));
    EXPECT_TRUE(View->IsPlayerShipPresent());
}

// Runs a whole game to its end by throwing rocks at the ship until no ships are left, then checks
// that play passed through the game-over state on its way to the high-score entry.
TEST_F(FCollisionTest, ScriptedGameLosesEveryShipAndEnds)
{
    StartGameFromTheIntro();
    int32 Losses = 0;
    bool bWasPresent = true;
    bool bSawGameOver = false;
    // Bounded to two minutes of game time. Reaching the main menu also ends the loop, so that a
    // game which skips the high-score entry fails at the checks below and not by running out of
    // frames.
    for (int32 Frame = 0; Frame < 60 * 120 && View->GameState != EGameState::EnterHighScore &&
                          View->GameState != EGameState::MainMenu;
         ++Frame)
    {
        // Drop the first rock onto the ship whenever it is on the field; its pieces fly on and clear the
        // centre.
        if (View->IsPlayerShipPresent() && !View->Asteroids.Items.IsEmpty())
        {
            // Moves an existing rock onto the ship instead of adding one. The ship is looked up
            // through the view because the view has let go of it by the end of the game.
            View->Asteroids.Items[0]->Spawn(View->PlayerShip->GetPosition(), FVector2D(150.0, 60.0), 1.0f);
        }
        View->Tick(1.0f / 60.0f);
        const bool bPresent = View->IsPlayerShipPresent();
        // Counts the change from present to absent, so the frames spent waiting for a respawn do
        // not count again.
        Losses += (bWasPresent && !bPresent && View->GameState == EGameState::Playing) ? 1 : 0;
        bWasPresent = bPresent;
        // The game-over state has passed by the time the loop ends, so it is remembered when seen.
        bSawGameOver = bSawGameOver || View->GameState == EGameState::GameOver;
    }
    EXPECT_EQ(Losses, 3);
    EXPECT_TRUE(bSawGameOver);
    // The rocks the ship ran into scored, so the score enters the empty table.
    EXPECT_GT(View->Score.Value, 0);
    EXPECT_EQ(View->GameState, EGameState::EnterHighScore);
    EXPECT_EQ(View->NumPlayerShips, 0);
    EXPECT_FALSE(View->PlayerShip);
    EXPECT_EQ(View->PlayerShipsReadout->GetChildrenCount(), 0);
}
} // namespace

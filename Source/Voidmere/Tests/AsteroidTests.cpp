/*
 * Drives the view's rock list directly and reads back what changed: the score, the sounds, the
 * bursts, the rocks themselves and the slots of the root canvas. Rocks are put straight into
 * View->Asteroids.Items, then Kill, Split, Update, Remove or RemoveAll is called by hand, so no
 * test here has to run a wave or a collision check. A rock's Value is both its points and its size
 * class, going 20, 50, 100 as it shrinks. The random tests rely on replaying a seed, so they break
 * if the number or order of draws in Split changes.
 */
#include "Asteroid.h"
#include "Explosions.h"
#include "PlayViewTest.h"
#include "Powerup.h"
#include "VantirMath.h"
#include "VantirSpriteWidgetAtlas.h"

namespace
{
// Gives the tests a fresh view and helpers for placing rocks of a chosen size class in it.
class FAsteroidTest : public FPlayViewTest
{
protected:
    void SetUp() override
    {
        FPlayViewTest::SetUp();
        MakeView();
    }

    // Picks the sheet for a size class: 50 is medium, 100 is small, and any other value, in
    // practice 20, falls through to large.
    UVantirSpriteWidgetAtlas* AtlasFor(const int32 Value) const
    {
        if (Value == 50)
        {
            return View->MediumRockAtlas;
        }
        return Value == 100 ? View->SmallRockAtlas : View->LargeRockAtlas;
    }

    // Adds a live rock without a power-up to the list. The fixed spin of 10 lets a test see the
    // doubling to 20 after a split, and the life of 1 is what makes Update move the rock.
    TSharedPtr<FAsteroid> AddRock(const int32 Value, const FVector2D& Position, const FVector2D& Inertia)
    {
        const TSharedPtr<FAsteroid> Rock = FAsteroid::Create(AtlasFor(Value));
        Rock->Value = Value;
        Rock->SpinSpeed = 10.0f;
        Rock->Spawn(Position, Inertia, 1.0f);
        View->Asteroids.Items.Add(Rock);
        return Rock;
    }

    // Counts the slots of the root canvas. The view has slots of its own, so tests compare this
    // with a count taken beforehand.
    int32 NumCanvasSlots() const { return View->RootCanvas->GetCanvasWidget()->NumSlots(); }
};

// Kills one rock per case. The large and medium classes turn into two rocks of the next class,
// while the small one leaves the list; a kill that is not the player's differs only in giving no
// points.
TEST_F(FAsteroidTest, KillOfEachSizeClassScoresExplodesSoundsAndSplitsOrRemoves)
{
    struct FCase
    {
        int32 Value;
        bool bKilledByPlayer;
        int32 Points;
        int32 SoundIndex;
        int32 NumRocksAfter;
        int32 ValueAfter;
        double SizeAfter;
    };
    const FCase Cases[] = {
        {20, true, 20, 0, 2, 50, 64.0},
        {50, true, 50, 1, 2, 100, 32.0},
        {100, true, 100, 2, 0, 0, 0.0},
        {20, false, 0, 0, 2, 50, 64.0},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(testing::Message() << "Value " << Case.Value << " by player " << Case.bKilledByPlayer);
        // Everything a previous case left is cleared, so that index 0 of the rocks, bursts and
        // sounds belongs to this kill.
        View->Asteroids.RemoveAll();
        View->Explosions.RemoveAll(*View);
        View->Score.Set(0);
        Sounds().Reset();
        const TSharedPtr<FAsteroid> Rock =
            AddRock(Case.Value, FVector2D(500.0, 400.0), FVector2D(100.0, 0.0));
        // A tenth of a second at 100 pixels per second takes the rock from x 500 to 510 and fills
        // in UnwrappedNewPosition, from which the split-off piece starts.
        Rock->Move(0.1f, View->GetWrapFunction());

        View->Asteroids.Kill(*View, 0, Case.bKilledByPlayer);

        EXPECT_EQ(View->Score.Value, Case.Points);
        ASSERT_EQ(Sounds().GetPlays().Num(), 1);
        EXPECT_EQ(Sounds().GetPlays()[0].Sound, View->ExplosionSounds[Case.SoundIndex]);
        // The small burst drifts at half the rock's velocity.
        ASSERT_EQ(View->Explosions.Items.Num(), 1);
        EXPECT_EQ(View->Explosions.Items[0]->GetPosition(), FVector2D(510.0, 400.0));
        EXPECT_EQ(View->Explosions.Items[0]->Inertia, FVector2D(50.0, 0.0));
        EXPECT_EQ(View->Explosions.Items[0]->Particles.Num(), 40);

        ASSERT_EQ(View->Asteroids.Items.Num(), Case.NumRocksAfter);
        if (Case.NumRocksAfter == 0)
        {
            // A small rock leaves no survivor or piece, so the checks below would have nothing to
            // index.
            EXPECT_FALSE(Rock->IsInstalled());
            continue;
        }
        // The survivor keeps its index and its place, one class smaller at its new sheet's cel size.
        const TSharedPtr<FAsteroid>& Survivor = View->Asteroids.Items[0];
        const TSharedPtr<FAsteroid>& Piece = View->Asteroids.Items[1];
        EXPECT_EQ(Survivor, Rock);
        EXPECT_EQ(Survivor->Value, Case.ValueAfter);
        EXPECT_EQ(Survivor->GetSize(), FVector2D(Case.SizeAfter, Case.SizeAfter));
        EXPECT_EQ(Survivor->GetPosition(), FVector2D(510.0, 400.0));
        EXPECT_EQ(Survivor->SpinSpeed, 20.0f);
        EXPECT_EQ(Piece->Value, Case.ValueAfter);
        EXPECT_EQ(Piece->SpinSpeed, 20.0f);
        EXPECT_EQ(Piece->LifeRemaining, 1.0f);
        EXPECT_TRUE(Piece->IsShown());
        const FVector2D Unwrapped = Rock->UnwrappedNewPosition;
        // The piece's position is compared after narrowing to float, while OldPosition has to keep
        // the rock's unwrapped position in full precision.
        EXPECT_EQ(Piece->GetPosition(), FVector2D(float(Unwrapped.X), float(Unwrapped.Y)));
        EXPECT_EQ(Piece->OldPosition, Rock->UnwrappedNewPosition);
        EXPECT_FALSE(Piece->HasPowerup());
    }
}

// Runs Split from a seed, then replays the same seed with the draws written out in the expected
// order. Swapping two draws in Split would change the results even if their ranges stayed the
// same.
TEST_F(FAsteroidTest, SplitDrawsCelsChanceAndBothHeadingsInOrder)
{
    const FVector2D Velocity(80.0, -30.0);
    const TSharedPtr<FAsteroid> Rock = AddRock(20, FVector2D(300.0, 300.0), Velocity);

    FMath::RandInit(11);
    const TSharedPtr<FAsteroid> Piece = Rock->Split(*View);
    // Taken straight after Split, so that comparing it with the draw that follows the replay
    // reveals an extra or a lacking draw.
    const int32 NextDraw = FMath::Rand();

    FMath::RandInit(11);
    const int32 RockCel = FMath::RandHelper(4);
    const int32 PieceCel = FMath::RandHelper(4);
    // Gives 0 to 10, and 11 when FRand returns exactly 1. A draw of 0.5 gives 5, one of 0.85 gives
    // 9.
    const int32 Chance = static_cast<int32>(FMath::FRand() * 11.0f);
    FVector2D PieceInertia = Vantir::Rotate(Velocity, FMath::FRandRange(5.0f, 35.0f));
    PieceInertia = PieceInertia * FMath::FRandRange(1.2f, 3.0f);
    FVector2D RockInertia = Vantir::Rotate(Velocity, FMath::FRandRange(-5.0f, -35.0f));
    // From 9 up the rock keeps 0.25 to 1 times its speed instead of gaining 1.2 to 3 times; the
    // piece always gains.
    const bool bSlows = FMath::Min(Chance, 10) >= 9;
    RockInertia = RockInertia * (bSlows ? FMath::FRandRange(0.25f, 1.0f) : FMath::FRandRange(1.2f, 3.0f));

    EXPECT_EQ(Rock->CurrentCelIndex, RockCel);
    EXPECT_EQ(Piece->CurrentCelIndex, PieceCel);
    EXPECT_EQ(Piece->Inertia, PieceInertia);
    EXPECT_EQ(Rock->Inertia, RockInertia);
    // Seven draws and no more.
    EXPECT_EQ(NextDraw, FMath::Rand());
}

TEST_F(FAsteroidTest, SplitChanceDrawOfExactlyOneSlowsTheRockLikeNineAndTen)
{
    // A seed whose third draw (the chance draw, after both cels) is the highest, so the chance is 11.
    int32 Seed = 1;
    // Searches for a suitable seed instead of fixing one, and the assertion ends the search if
    // none turns up.
    for (;; ++Seed)
    {
        ASSERT_LT(Seed, 10000000);
        FMath::RandInit(Seed);
        FMath::Rand();
        FMath::Rand();
        if ((FMath::Rand() & 0x7FFF) == 0x7FFF)
        {
            break;
        }
    }
    const FVector2D Velocity(80.0, -30.0);
    const TSharedPtr<FAsteroid> Rock = AddRock(20, FVector2D(300.0, 300.0), Velocity);

    FMath::RandInit(Seed);
    Rock->Split(*View);

    // Turning keeps the length and the slow factor is at most 1, whereas the fast branch
    // multiplies by at least 1.2, so this bound tells the two apart. The small allowance is for
    // rounding.
    EXPECT_LE(Rock->Inertia.Size(), Velocity.Size() * (1.0 + 1e-6));
}

// Removal does not keep the order: killing index 0 of A, B, C leaves C, B. Code that kills while
// walking the list has to allow for another rock appearing at the same index.
TEST_F(FAsteroidTest, KillOfASmallRockMovesTheLastRockIntoItsIndex)
{
    const TSharedPtr<FAsteroid> A = AddRock(100, FVector2D(100.0, 100.0), FVector2D(0.0, 0.0));
    const TSharedPtr<FAsteroid> B = AddRock(100, FVector2D(200.0, 100.0), FVector2D(0.0, 0.0));
    const TSharedPtr<FAsteroid> C = AddRock(100, FVector2D(300.0, 100.0), FVector2D(0.0, 0.0));

    View->Asteroids.Kill(*View, 0, true);
    ASSERT_EQ(View->Asteroids.Items.Num(), 2);
    EXPECT_EQ(View->Asteroids.Items[0], C);
    EXPECT_EQ(View->Asteroids.Items[1], B);

    View->Asteroids.Kill(*View, 1, true);
    ASSERT_EQ(View->Asteroids.Items.Num(), 1);
    EXPECT_EQ(View->Asteroids.Items[0], C);

    // Outside the list: no points, burst or sound.
    Sounds().Reset();
    const int32 ScoreBefore = View->Score.Value;
    // One rock is left, so index 1 is just past the end and -1 is before the start; both calls
    // must do nothing.
    View->Asteroids.Kill(*View, 1, true);
    View->Asteroids.Kill(*View, -1, true);
    EXPECT_EQ(View->Asteroids.Items.Num(), 1);
    EXPECT_EQ(View->Score.Value, ScoreBefore);
    EXPECT_EQ(Sounds().GetPlays().Num(), 0);
}

TEST_F(FAsteroidTest, CarriedPowerupRidesThroughSplitsAndIsReleasedWhereTheSmallRockDies)
{
    const TSharedPtr<FAsteroid> Rock = AddRock(20, FVector2D(600.0, 500.0), FVector2D(50.0, 20.0));
    View->MakePowerup(Rock->CarriedPowerup, Rock->GetPosition());
    const TSharedPtr<FPowerup> Powerup = Rock->CarriedPowerup;
    const FVector2D PowerupInertia = Powerup->Inertia;

    // Two splits take the rock from 20 through 50 to 100. The power-up stays with the surviving
    // rock and is not passed to the new piece.
    for (int32 Split = 0; Split < 2; ++Split)
    {
        View->Asteroids.Update(*View, 0.5f);
        EXPECT_EQ(Powerup->GetPosition(), Rock->GetPosition());
        View->Asteroids.Kill(*View, 0, true);
        ASSERT_EQ(View->Asteroids.Items[0], Rock);
        EXPECT_TRUE(Rock->HasPowerup());
        EXPECT_FALSE(View->Asteroids.Items.Last()->HasPowerup());
    }
    EXPECT_EQ(Rock->Value, 100);
    // Its own motion state is left alone while it rides.
    EXPECT_EQ(Powerup->Inertia, PowerupInertia);

    View->Asteroids.Update(*View, 0.5f);
    const FVector2D LastPosition = Rock->GetPosition();
    // The third kill ends the rock, which hands its power-up over to the view's free list.
    View->Asteroids.Kill(*View, 0, true);

    EXPECT_FALSE(Rock->IsInstalled());
    EXPECT_FALSE(Rock->CarriedPowerup);
    ASSERT_EQ(View->Powerups.Num(), 1);
    EXPECT_EQ(View->Powerups[0], Powerup);
    EXPECT_TRUE(Powerup->IsShown());
    EXPECT_EQ(Powerup->GetPosition(), LastPosition);
    // Both ends of the power-up's path are set to the place of release, so it starts its free life
    // without any movement.
    EXPECT_EQ(Powerup->OldPosition, LastPosition);
    EXPECT_EQ(Powerup->UnwrappedNewPosition, LastPosition);

    View->UpdatePowerups(1.0f);
    EXPECT_EQ(Powerup->GetPosition(), LastPosition);
}

TEST_F(FAsteroidTest, RemovalTakesRocksAndTheirPowerupsOffTheCanvasButLeavesFreePowerups)
{
    const int32 SlotsBefore = NumCanvasSlots();
    const TSharedPtr<FAsteroid> Carrier = AddRock(20, FVector2D(600.0, 500.0), FVector2D(0.0, 0.0));
    View->MakePowerup(Carrier->CarriedPowerup, Carrier->GetPosition());
    AddRock(50, FVector2D(700.0, 500.0), FVector2D(0.0, 0.0));
    AddRock(100, FVector2D(800.0, 500.0), FVector2D(0.0, 0.0));
    TSharedPtr<FPowerup> Free;
    View->MakePowerup(Free, FVector2D(100.0, 100.0));
    View->Powerups.Add(Free);
    // Three rocks, one carried power-up and one free power-up make five slots.
    ASSERT_EQ(NumCanvasSlots(), SlotsBefore + 5);

    Sounds().Reset();
    // Unlike Kill, Remove is silent and leaves no burst. It takes two slots here, the carrier's
    // and its power-up's.
    View->Asteroids.Remove(0);
    EXPECT_EQ(View->Asteroids.Items.Num(), 2);
    EXPECT_EQ(NumCanvasSlots(), SlotsBefore + 3);
    EXPECT_EQ(Sounds().GetPlays().Num(), 0);
    EXPECT_TRUE(View->Explosions.Items.IsEmpty());

    View->Asteroids.RemoveAll();
    EXPECT_TRUE(View->Asteroids.Items.IsEmpty());
    EXPECT_EQ(NumCanvasSlots(), SlotsBefore + 1);
    EXPECT_TRUE(Free->IsInstalled());
    // A second call on the empty list must change nothing.
    View->Asteroids.RemoveAll();
    EXPECT_EQ(NumCanvasSlots(), SlotsBefore + 1);
}

TEST_F(FAsteroidTest, UpdateMovesWrapsAndSpinsOnlyLiveRocks)
{
    const TSharedPtr<FAsteroid> Live = AddRock(20, FVector2D(1900.0, 10.0), FVector2D(100.0, 0.0));
    Live->SetAngle(358.0f);
    const TSharedPtr<FAsteroid> Dead = AddRock(20, FVector2D(500.0, 500.0), FVector2D(100.0, 0.0));
    View->MakePowerup(Dead->CarriedPowerup, FVector2D(10.0, 10.0));
    Dead->LifeRemaining = 0.0f;

    // Half a second moves the live rock from 1900 to 1950, which wraps to 30 on a field 1920 wide,
    // and turns it from 358 by 5 to 363, kept as 3. The dead rock is skipped, and its power-up is
    // not pulled to it either.
    View->Asteroids.Update(*View, 0.5f);

    EXPECT_EQ(Live->OldPosition, FVector2D(1900.0, 10.0));
    EXPECT_EQ(Live->UnwrappedNewPosition, FVector2D(1950.0, 10.0));
    EXPECT_EQ(Live->GetPosition(), FVector2D(30.0, 10.0));
    // The angle keeps the remainder of a full turn.
    EXPECT_FLOAT_EQ(Live->GetAngle(), 3.0f);
    EXPECT_EQ(Dead->GetPosition(), FVector2D(500.0, 500.0));
    EXPECT_EQ(Dead->GetAngle(), 0.0f);
    EXPECT_EQ(Dead->CarriedPowerup->GetPosition(), FVector2D(10.0, 10.0));
}
} // namespace

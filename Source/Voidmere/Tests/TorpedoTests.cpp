/*
 * Exercises the view's pool of thirty torpedoes, from launch through the timed update to the end
 * of a flight. Tests about which torpedo is picked go through the OnFireTorpedo call, while flight
 * tests spawn pool entry 0 directly so that position, velocity and life are known numbers.
 * Remaining life ties the two together: once it is zero a torpedo no longer counts as in flight
 * and can be launched again.
 */
#include "PlayViewTest.h"
#include "PlayerShip.h"
#include "Torpedo.h"

namespace
{
class FTorpedoTest : public FPlayingViewTest
{
protected:

    int32 NumInFlight() const
    {
        int32 Count = 0;
        for (const TSharedPtr<FTorpedo>& Torpedo : View->Torpedoes)
        {
            Count += Torpedo->IsAlive() ? 1 : 0;
        }
        return Count;
    }
};

TEST_F(FTorpedoTest, PoolOfThirtyIsMadeOnceAvailableAndHidden)
{
    ASSERT_EQ(View->Torpedoes.Num(), 30);
    for (const TSharedPtr<FTorpedo>& Torpedo : View->Torpedoes)
    {
        EXPECT_TRUE(Torpedo->IsInstalled());
        EXPECT_FALSE(Torpedo->IsShown());
        EXPECT_FALSE(Torpedo->IsAlive());
        EXPECT_EQ(Torpedo->GetSize(), FVector2D(12.0, 12.0));
        EXPECT_EQ(Torpedo->GetRadius(), 6.0f);
    }
    EXPECT_EQ(View->GetAvailableTorpedo(), View->Torpedoes[0]);

    // Re-entering play must reuse the pool; building it again on top would leave 60 entries.
    View->TransitionTo(EGameState::MainMenu);
    View->TransitionTo(EGameState::Playing);
    EXPECT_EQ(View->Torpedoes.Num(), 30);
}

TEST_F(FTorpedoTest, ThirtyFirstShotFiresNothingUntilATorpedoIsFreeAgain)
{
    for (int32 Shot = 0; Shot < 30; ++Shot)
    {
        ASSERT_TRUE(View->Call(TEXT("OnFireTorpedo")));
    }
    EXPECT_EQ(NumInFlight(), 30);
    EXPECT_EQ(Sounds().CountPlaysOf(View->TorpedoSound), 30);
    EXPECT_FALSE(View->GetAvailableTorpedo());

    View->Call(TEXT("OnFireTorpedo"));
    EXPECT_EQ(NumInFlight(), 30);
    EXPECT_EQ(Sounds().CountPlaysOf(View->TorpedoSound), 30);

    // The first free one in pool order is taken, not the oldest.
    View->Torpedoes[7]->LifeRemaining = 0.0f;
    // Entry 7 is freed before entry 3, so a queue of freed torpedoes would hand out 7. Setting the
    // life to zero is enough, with no update in between.
    View->Torpedoes[3]->LifeRemaining = 0.0f;
    View->Call(TEXT("OnFireTorpedo"));
    EXPECT_TRUE(View->Torpedoes[3]->IsAlive());
    EXPECT_FALSE(View->Torpedoes[7]->IsAlive());
    EXPECT_EQ(Sounds().CountPlaysOf(View->TorpedoSound), 31);
}

TEST_F(FTorpedoTest, FlightEndsWithoutAFinalMoveAndLifeExactlyZero)
{
    const TSharedPtr<FTorpedo>& Torpedo = View->Torpedoes[0];
    // At 600 units a second each half-second step covers 300, so X goes 100, 400, 700. The third
    // step uses up the 1.5 seconds and must not carry it on to 1000. Halves are exact in binary,
    // which allows the equality checks.
    Torpedo->Spawn(FVector2D(100.0, 100.0), FVector2D(600.0, 0.0), 1.5f);
    View->UpdateTorpedoes(0.5f);
    View->UpdateTorpedoes(0.5f);
    EXPECT_EQ(Torpedo->GetPosition(), FVector2D(700.0, 100.0));
    EXPECT_TRUE(Torpedo->IsShown());

    View->UpdateTorpedoes(0.5f);
    EXPECT_EQ(Torpedo->LifeRemaining, 0.0f);
    EXPECT_FALSE(Torpedo->IsShown());
    EXPECT_EQ(Torpedo->GetPosition(), FVector2D(700.0, 100.0));
    // Still the start of the second step: the ending step leaves both positions untouched.
    EXPECT_EQ(Torpedo->OldPosition, FVector2D(400.0, 100.0));

    View->UpdateTorpedoes(0.5f);
    EXPECT_EQ(Torpedo->GetPosition(), FVector2D(700.0, 100.0));
}

TEST_F(FTorpedoTest, LaunchOutsideTheFieldIsWrappedByTheFirstMove)
{
    const TSharedPtr<FTorpedo>& Torpedo = View->Torpedoes[0];
    Torpedo->Spawn(FVector2D(-5.0, 100.0), FVector2D(-600.0, 0.0), 1.5f);
    // The step is -600 * 0.1 = -60, giving -65 unwrapped and -65 + 1920 = 1855 wrapped. The old
    // position keeps its value outside the field. Tolerances are needed because 0.1f is inexact.
    View->UpdateTorpedoes(0.1f);
    EXPECT_EQ(Torpedo->OldPosition, FVector2D(-5.0, 100.0));
    EXPECT_NEAR(Torpedo->UnwrappedNewPosition.X, -65.0, 1e-5);
    EXPECT_NEAR(Torpedo->GetPosition().X, 1855.0, 1e-3);
}

TEST_F(FTorpedoTest, EnteringTheMainMenuEndsEveryFlight)
{
    for (int32 Shot = 0; Shot < 5; ++Shot)
    {
        View->Call(TEXT("OnFireTorpedo"));
    }
    ASSERT_EQ(NumInFlight(), 5);
    // No update runs after the shots, so only the transition can have ended them.
    View->TransitionTo(EGameState::MainMenu);
    EXPECT_EQ(NumInFlight(), 0);
    for (const TSharedPtr<FTorpedo>& Torpedo : View->Torpedoes)
    {
        EXPECT_FALSE(Torpedo->IsShown());
    }
}
} // namespace

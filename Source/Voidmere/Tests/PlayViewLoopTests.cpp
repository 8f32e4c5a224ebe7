/*
 * Steps a running play view in small fixed frames and checks what hangs on elapsed time: the intro
 * bursts, delayed bursts, the wait after a lost ship, and the pulse of the game-over message. The
 * fixture builds the view and then clears the recorded sounds, so the counts hold only what a test
 * causes. Tests change state with TransitionTo, advance the view with Tick or TickFor, or the task
 * queue alone with ProcessTasks, and then read the view's fields directly.
 */
#include "Asteroid.h"
#include "Explosions.h"
#include "PlayViewTest.h"
#include "PlayerShip.h"

namespace
{
// A power of two, so sums of steps are exact in float: 64 of them make exactly 1.0. The tests that
// expect a change on one particular frame rely on this.
constexpr float Step = 1.0f / 64.0f;

class FPlayViewLoop : public FPlayViewTest
{
protected:
    void SetUp() override
    {
        FPlayViewTest::SetUp();
        MakeView();
        Sounds().Reset();
    }

    bool IsExplosionSound(const USoundBase* const Sound) const
    {
        return Sound == View->PlayerShipDestroyedSound ||
               View->ExplosionSounds.ContainsByPredicate([Sound](const USoundBase* const Entry)
                                                         { return Entry == Sound; });
    }
};

TEST_F(FPlayViewLoop, IntroBurstsStartOneSecondInAndStopWithTheTitle)
{
    // Stops one frame short of a full second, so the single Tick below is the one that crosses it.
    View->TickFor(1.0f - Step, Step);
    EXPECT_TRUE(View->Explosions.Items.IsEmpty());
    Sounds().Reset();
    View->Tick(Step);
    ASSERT_EQ(View->Explosions.Items.Num(), 1);
    // The title letters' launches sound too; the burst's is the other one.
    const TArray<FSoundPlay>& Plays = Sounds().GetPlays();
    // One play more than the torpedo plays means exactly one burst sound in this frame.
    ASSERT_EQ(Plays.Num(), Sounds().CountPlaysOf(View->TorpedoSound) + 1);
    for (const FSoundPlay& Play : Plays)
    {
        if (Play.Sound != View->TorpedoSound)
        {
            EXPECT_TRUE(IsExplosionSound(Play.Sound));
            EXPECT_EQ(Play.VolumeMultiplier, 1.0f);
        }
    }

    while (View->TitleTimer > 0.0f)
    {
        View->Tick(Step);
    }
    const int32 Bursts = View->Explosions.Items.Num();
    EXPECT_GT(Bursts, 5);
    Sounds().Reset();
    View->TickFor(0.5f, Step);
    // Older bursts may fade out during this half second, so the count may fall but not rise. The
    // silence checked next shows that no new burst replaced one that ended.
    EXPECT_LE(View->Explosions.Items.Num(), Bursts);
    EXPECT_TRUE(Sounds().GetPlays().IsEmpty());
    // The last bursts keep fading out after the title is done.
    View->TickFor(4.5f, Step);
    EXPECT_TRUE(View->Explosions.Items.IsEmpty());
}

TEST_F(FPlayViewLoop, ADelayedBurstAppearsOnlyWhileTheGameIsPlaying)
{
    View->TransitionTo(EGameState::Playing);
    View->SpawnExplosionLater(0.5f, FVector2D(100.0, 100.0), FVector2D(0.0, 0.0), 4.5f, 9.0f, 45.0f, 240.0f,
                              0.5f, 4.0f, 0.25f, 80);
    // Only the task queue advances here, not the whole frame. The first 0.25 s leaves 0.25 s of
    // the delay, and the second uses it up, so the task runs on the very call that reaches its
    // time.
    View->ProcessTasks(0.25f);
    EXPECT_TRUE(View->Explosions.Items.IsEmpty());
    View->ProcessTasks(0.25f);
    ASSERT_EQ(View->Explosions.Items.Num(), 1);
    EXPECT_EQ(View->Explosions.Items[0]->GetPosition(), FVector2D(100.0, 100.0));
    EXPECT_TRUE(Sounds().GetPlays().IsEmpty());

    // Game over keeps the bursts already on the field, so the count stays at Before, while the
    // main menu clears them to 0. In neither state may the waiting burst be added.
    for (const EGameState Later : {EGameState::GameOver, EGameState::MainMenu})
    {
        View->TransitionTo(EGameState::Playing);
        const int32 Before = View->Explosions.Items.Num();
        View->SpawnExplosionLater(0.5f, FVector2D(100.0, 100.0), FVector2D(0.0, 0.0), 4.5f, 9.0f, 45.0f,
                                  240.0f, 0.5f, 4.0f, 0.25f, 80);
        View->TransitionTo(Later);
        View->ProcessTasks(1.0f);
        EXPECT_EQ(View->Explosions.Items.Num(), Later == EGameState::MainMenu ? 0 : Before);
        // The task must be gone from the queue too, or it could still fire in the next game.
        EXPECT_TRUE(View->ScheduledTasks.IsEmpty());
    }
}

TEST_F(FPlayViewLoop, ALostShipComesBackAtTheCentreOnceTheDelayIsOver)
{
    View->TransitionTo(EGameState::Playing);
    View->DestroyPlayerShip();
    ASSERT_FALSE(View->IsPlayerShipPresent());
    EXPECT_EQ(View->NumPlayerShips, 2);
    EXPECT_EQ(View->PlayerShipsReadout->GetChildrenCount(), 2);
    EXPECT_EQ(View->RespawnDelay, 4.0f);

    // Keep the centre clear of the first wave's rocks.
    while (View->RespawnDelay > 0.0f)
    {
        View->Asteroids.RemoveAll();
        View->Tick(Step);
        // Checked after the tick, so it also covers the frame that brings the delay to zero: the
        // ship returns one frame later.
        ASSERT_FALSE(View->IsPlayerShipPresent());
    }
    View->Asteroids.RemoveAll();
    View->Tick(Step);
    EXPECT_TRUE(View->IsPlayerShipPresent());
    EXPECT_FALSE(View->PlayerShip->bSpawnPending);
    EXPECT_EQ(View->PlayerShip->GetPosition(), FVector2D(960.0, 540.0));
}

TEST_F(FPlayViewLoop, LosingTheLastShipEndsTheGameAfterTheDelay)
{
    View->TransitionTo(EGameState::Playing);
    // Copies the shared pointers, so the comparison below tells whether the same torpedo objects
    // are still in use.
    const TArray<TSharedPtr<FTorpedo>> Pool = View->Torpedoes;
    // Three ships less two leaves one, which the next call takes.
    View->AdjustPlayerShipsLeft(-2);
    View->DestroyPlayerShip();
    EXPECT_EQ(View->NumPlayerShips, 0);
    // 256 steps use up the 4 s delay exactly, yet the game goes on; the following tick ends it.
    View->TickFor(4.0f, Step);
    EXPECT_EQ(View->GameState, EGameState::Playing);
    View->Tick(Step);
    EXPECT_EQ(View->GameState, EGameState::GameOver);
    EXPECT_FALSE(View->PlayerShip.IsValid());

    // A second game reuses the pool and makes a new ship.
    View->Call(TEXT("OnAbortButtonPressed"));
    View->TransitionTo(EGameState::Playing);
    EXPECT_EQ(View->Torpedoes, Pool);
    EXPECT_TRUE(View->IsPlayerShipPresent());
    EXPECT_EQ(View->NumPlayerShips, 3);
}

TEST_F(FPlayViewLoop, PowerupReadoutsShowTheRoundedCountersWhenTheyChange)
{
    View->TransitionTo(EGameState::Playing);
    FPlayerShip& Ship = *View->PlayerShip;
    EXPECT_EQ(TextOf(View->DoubleGunReadout), TEXT("0"));

    Ship.AdjustDoubleShots(100);
    EXPECT_EQ(TextOf(View->DoubleGunReadout), TEXT("100"));

    Ship.Shield.Set(3.6f);
    EXPECT_EQ(TextOf(View->PlayerShieldReadout), TEXT("4"));
    // A marker text: if the readout were written again, even with the same number, the marker
    // would be lost.
    View->PlayerShieldReadout->SetText(FText::FromString(TEXT("untouched")));
    Ship.Shield.Set(3.5f);
    EXPECT_EQ(TextOf(View->PlayerShieldReadout), TEXT("untouched")) << "3.5 still rounds to 4";
    Ship.Shield.Set(3.4f);
    EXPECT_EQ(TextOf(View->PlayerShieldReadout), TEXT("3"));

    Ship.Invincibility.Set(29.5f);
    EXPECT_EQ(TextOf(View->InvincibilityReadout), TEXT("30"));

    View->DoubleGunReadout->SetText(FText::FromString(TEXT("untouched")));
    // Neither 0 nor 4 may write to the double gun readout.
    View->UpdatePowerupReadout(0);
    View->UpdatePowerupReadout(4);
    EXPECT_EQ(TextOf(View->DoubleGunReadout), TEXT("untouched"));
}

TEST_F(FPlayViewLoop, GameOverPulsesItsMessageAndKeepsTheFieldMoving)
{
    View->TransitionTo(EGameState::Playing);
    View->SpawnAsteroids(2);
    View->TransitionTo(EGameState::GameOver);
    const FVector2D Before = View->Asteroids.Items[0]->GetPosition();
    View->Tick(0.5f);
    // The opacity is 0.5 after half a second and 1.0 after a full one.
    EXPECT_NEAR(View->GameOverMessage->GetColorAndOpacity().GetSpecifiedColor().A, 0.5f, 1.0e-5f);
    View->Tick(0.5f);
    EXPECT_NEAR(View->GameOverMessage->GetColorAndOpacity().GetSpecifiedColor().A, 1.0f, 1.0e-5f);
    EXPECT_NE(View->Asteroids.Items[0]->GetPosition(), Before);
    // One second of ticks leaves 4 s, so the display began with 5 s.
    EXPECT_EQ(View->GameOverTimer, 4.0f);
}
} // namespace

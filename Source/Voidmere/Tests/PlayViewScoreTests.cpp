/*
 * Checks how points become score, bonus ships, readout text and ship icons. Points go in through
 * IncreasePlayerScoreBy, which caps the score and awards ships, while Score.Set and
 * AdjustPlayerShipsLeft put the view into a chosen position first. The readouts are then read back
 * as a player would see them.
 */
#include "HorizontalBox.h"
#include "Image.h"
#include "PlayViewTest.h"

namespace
{
class FPlayViewScore : public FPlayViewTest
{
protected:
    void SetUp() override
    {
        FPlayViewTest::SetUp();
        MakeView();
        Sounds().Reset();
    }
};

// A ship is earned when the score passes into a new ten thousand: 19900 + 3000 = 22900 passes
// 20000, but 15000 + 4990 = 19990 falls short. The capped score decides: 9998000 + 3000 stops at
// 9999990, still in the same ten thousand, so it earns none.
TEST_F(FPlayViewScore, ScoreStopsAtTheCapAndEveryNewTenThousandEarnsOneShip)
{
    const struct
    {
        int32 Start;
        int32 Points;
        int32 Expected;
        int32 Ships;
    } Cases[] = {
        {0, 20, 20, 0},
        {9980, 20, 10000, 1},
        {19900, 3000, 22900, 1},
        {15000, 4990, 19990, 0},
        {15000, 5000, 20000, 1},
        {9999985, 20, 9999990, 0},
        {9999990, 100, 9999990, 0},
        {9995000, 3000, 9998000, 0},
        {9998000, 3000, 9999990, 0},
    };
    for (const auto& Case : Cases)
    {
        View->Score.Set(Case.Start);
        // Ships and sounds are cleared after the start score is set, so only the increase itself
        // is counted.
        View->NumPlayerShips = 0;
        Sounds().Reset();
        View->IncreasePlayerScoreBy(Case.Points);
        EXPECT_EQ(View->GetScore(), Case.Expected) << Case.Start << " + " << Case.Points;
        EXPECT_EQ(TextOf(View->PlayerScoreReadout), FString::Printf(TEXT("%d"), Case.Expected));
        EXPECT_EQ(View->NumPlayerShips, Case.Ships) << Case.Start << " + " << Case.Points;
        EXPECT_EQ(Sounds().CountPlaysOf(View->PlayerShipBonusSound), Case.Ships);
    }
}

TEST_F(FPlayViewScore, TheScoreReadoutIsWrittenOnlyWhenTheScoreChanges)
{
    View->Score.Set(9999990);
    View->PlayerScoreReadout->SetText(FText::FromString(TEXT("untouched")));
    // Setting the same value and adding points at the cap both leave the score as it was, so the
    // marker text must survive. The direct update further down writes without such a check.
    View->Score.Set(9999990);
    View->IncreasePlayerScoreBy(20);
    EXPECT_EQ(TextOf(View->PlayerScoreReadout), TEXT("untouched"));

    View->UpdatePlayerScoreReadout();
    EXPECT_EQ(TextOf(View->PlayerScoreReadout), TEXT("9999990"));
}

TEST_F(FPlayViewScore, ShipIconsShowTheLivesUpToTen)
{
    // As a game gains them: three at the start, then one bonus ship at a time.
    View->AdjustPlayerShipsLeft(3);
    for (int32 Bonus = 0; Bonus < 9; ++Bonus)
    {
        View->AdjustPlayerShipsLeft(1);
    }
    // 3 + 9 ships are counted in full; only the row of icons stops at ten.
    EXPECT_EQ(View->NumPlayerShips, 12);
    ASSERT_EQ(View->PlayerShipsReadout->GetChildrenCount(), 10);

    const UImage* const Icon = Cast<UImage>(View->PlayerShipsReadout->GetChildAt(0));
    ASSERT_NE(Icon, nullptr);
    const FSlateBrush& Brush = Icon->GetBrush();
    EXPECT_EQ(Brush.ImageSize, FVector2D(24.0, 24.0));
    EXPECT_TRUE(Brush.GetUVRegion().bIsValid);
    EXPECT_EQ(Brush.GetUVRegion().Min, FVector2f(0.0f, 0.0f));
    // The icon shows the left half of its image at full height.
    EXPECT_EQ(Brush.GetUVRegion().Max, FVector2f(0.5f, 1.0f));

    const struct
    {
        int32 Ships;
        int32 Icons;
    } Losses[] = {{11, 10}, {10, 10}, {9, 9}};
    // Going from 12 to 11 and 10 removes no icon; the ninth ship is the first that does.
    for (const auto& Loss : Losses)
    {
        View->AdjustPlayerShipsLeft(-1);
        EXPECT_EQ(View->NumPlayerShips, Loss.Ships);
        EXPECT_EQ(View->PlayerShipsReadout->GetChildrenCount(), Loss.Icons);
    }

    // 9 - 20 would be -11; the count stops at 0.
    View->AdjustPlayerShipsLeft(-20);
    EXPECT_EQ(View->NumPlayerShips, 0);
    EXPECT_EQ(View->PlayerShipsReadout->GetChildrenCount(), 0);
}

TEST_F(FPlayViewScore, AGameStartsAtItsStartingScoreButNeverBelowZero)
{
    for (const int32 StartingScore : {-5, 15000})
    {
        // Must be set before the transition, which reads it as the game begins.
        View->StartingScore = StartingScore;
        View->TransitionTo(EGameState::Playing);
        EXPECT_EQ(View->TimeUntilNextEnemyShip, 20.0f);
        EXPECT_EQ(View->TimeUntilNextBoss, 22.0f);
        EXPECT_EQ(View->GetScore(), FMath::Max(StartingScore, 0));
        EXPECT_EQ(TextOf(View->PlayerScoreReadout),
                  FString::Printf(TEXT("%d"), FMath::Max(StartingScore, 0)));
        View->Call(TEXT("OnAbortButtonPressed"));
    }
    // StartingScore is still 15000 from the last pass of the loop. The ten thousand it already
    // holds earns nothing, so 19990 leaves three ships and reaching 20000 gives the fourth.
    View->TransitionTo(EGameState::Playing);
    View->IncreasePlayerScoreBy(4990);
    EXPECT_EQ(View->NumPlayerShips, 3);
    View->IncreasePlayerScoreBy(10);
    EXPECT_EQ(View->NumPlayerShips, 4);
}
} // namespace

/*
 * Checks the intro's title animation, in which thirteen letters fly from the centre of the screen
 * to their places one after another. The first tick builds the letters, so each test ticks before
 * it looks at one; launches are counted by their torpedo sound. Expected values come from the 600
 * x 200 title sheet of the test view and a flight of 0.625 seconds.
 */
#include "AnimSpriteCel.h"
#include "PlayViewTest.h"

namespace
{
class FTitleAnimation : public FPlayViewTest
{
protected:
    void SetUp() override
    {
        FPlayViewTest::SetUp();
        MakeView();
        // Forgets whatever played while the view was being made, so that LaunchSounds counts title
        // launches alone.
        Sounds().Reset();
    }

    FAnimSpriteCel& Letter(const int32 Index) const { return *View->TitleCels[Index]; }
    int32 LaunchSounds() const { return Sounds().CountPlaysOf(View->TorpedoSound); }
    // Compares the corners exactly and ignores the validity flag.
    static bool SameRegion(const FBox2f& A, const FBox2f& B)
    {
        return A.Min.X == B.Min.X && A.Min.Y == B.Min.Y && A.Max.X == B.Max.X && A.Max.Y == B.Max.Y;
    }
};

TEST_F(FTitleAnimation, FirstIntroFrameBuildsThirteenLettersAndStartsTheFirstFlight)
{
    View->Tick(0.3125f);
    ASSERT_EQ(View->TitleCels.Num(), 13);

    // Halfway through its flight the first letter has covered half of the way from the centre.
    const FAnimSpriteCel& First = Letter(0);
    // Halfway from the centre (960, 540) to (456, 315) is (708, 427.5), and half of 93 x 88 is
    // 46.5 x 44; the halves are rounded up to whole pixels.
    EXPECT_EQ(First.GetPosition(), FVector2D(708.0, 428.0));
    EXPECT_EQ(First.GetSize(), FVector2D(47.0, 44.0));
    EXPECT_FLOAT_EQ(First.GetRenderOpacity(), 0.5f);

    // Letters 0 and 1 have launched (delays 0 and 0.2); the others wait transparent.
    EXPECT_EQ(LaunchSounds(), 2);
    EXPECT_TRUE(Letter(1).bLaunched);
    for (int32 Index = 2; Index < 13; ++Index)
    {
        EXPECT_FALSE(Letter(Index).bLaunched) << Index;
        EXPECT_EQ(Letter(Index).GetRenderOpacity(), 0.0f) << Index;
    }
}

TEST_F(FTitleAnimation, ALongFrameAfterTheDelayAdvancesTheFlightByTheWholeFrame)
{
    View->Tick(0.1f);
    ASSERT_FALSE(Letter(1).bLaunched);
    View->Tick(0.3f);
    EXPECT_TRUE(Letter(1).bLaunched);
    // The whole 0.3 seconds count, 0.3 / 0.625 = 0.48, although 0.1 of them still belonged to the
    // delay; without that part it would be 0.32.
    EXPECT_FLOAT_EQ(Letter(1).GetRenderOpacity(), 0.48f);
}

TEST_F(FTitleAnimation, LettersLandExactlyOnTheirRectangles)
{
    View->Tick(0.01f);
    for (int32 Step = 0; Step < 4; ++Step)
    {
        View->Tick(1.0f);
    }
    // Left, top, width and height of each letter. A tick of 1 second outlasts a flight, so exact
    // equality also shows that no letter overshoots.
    const int32 Expected[13][4] = {
        {456, 315, 93, 88},    {553, 315, 102, 88}, {662, 315, 85, 88},    {764, 315, 78, 88},
        {851, 315, 74, 88},    {925, 315, 111, 88}, {1045, 315, 96, 88},   {731, 441, 117, 96},
        {858, 426, 138, 110},  {969, 428, 112, 97}, {1091, 425, 118, 111}, {1227, 445, 87, 92},
        {1328, 432, 134, 110},
    };
    for (int32 Index = 0; Index < 13; ++Index)
    {
        const FAnimSpriteCel& Cel = Letter(Index);
        EXPECT_EQ(Cel.GetPosition(), FVector2D(Expected[Index][0], Expected[Index][1])) << Index;
        EXPECT_EQ(Cel.GetSize(), FVector2D(Expected[Index][2], Expected[Index][3])) << Index;
        EXPECT_EQ(Cel.GetRenderOpacity(), 1.0f) << Index;
    }
    EXPECT_EQ(LaunchSounds(), 13);
}

TEST_F(FTitleAnimation, SharedCutOutsShowTheSameRegionOfTheSheet)
{
    View->Tick(0.01f);
    EXPECT_TRUE(SameRegion(Letter(3).Brush.GetUVRegion(), Letter(4).Brush.GetUVRegion()));
    EXPECT_TRUE(SameRegion(Letter(7).Brush.GetUVRegion(), Letter(12).Brush.GetUVRegion()));
    EXPECT_FALSE(SameRegion(Letter(0).Brush.GetUVRegion(), Letter(1).Brush.GetUVRegion()));

    // Letter 0 is cut from (0, 0) to (87, 85) of the 600 x 200 test sheet.
    const FBox2f Region = Letter(0).Brush.GetUVRegion();
    EXPECT_FLOAT_EQ(Region.Max.X, static_cast<float>(87.0 / 600.0));
    EXPECT_FLOAT_EQ(Region.Max.Y, static_cast<float>(85.0 / 200.0));
    EXPECT_TRUE(Region.bIsValid);

    // A region handed over without its validity flag keeps the whole sheet.
    FAnimSpriteCel& Cel = Letter(0);
    Cel.Init(*View, View->TitleSheet, FBox2D(), Cel.StartRect, Cel.EndRect, 0.0f, 0.625f);
    EXPECT_FALSE(Cel.Brush.GetUVRegion().bIsValid);
}
} // namespace

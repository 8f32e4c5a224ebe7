/*
 * Exercises a widget that plays the cels of a sprite sheet: cutting the sheet into a grid,
 * choosing the cel over time and painting it. InitCache derives the cel size that GetUVsForCel
 * uses, and SetAtlas gives the widget an atlas and restarts its age. Update picks the cel from the
 * age so far and only then adds the step, so the shown cel trails the age by one call. Painting
 * draws a single box with the region of the current cel.
 */
#include "PaintTestUtils.h"
#include "SVantirSprite.h"
#include "UObjectGlobals.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
// Without a Resource the atlas still animates but paints nothing, which is enough for the tests of
// timing.
FVantirSpriteAtlas MakeAtlas(const int32 CelsAcross, const int32 CelsDown, const int32 NumCels,
                             const float FrameRate, UObject* Resource = nullptr)
{
    FVantirSpriteAtlas Atlas;
    Atlas.AtlasBrush.ImageSize = FVector2D(256, 128);
    Atlas.AtlasBrush.SetResourceObject(Resource);
    Atlas.CelsAcross = CelsAcross;
    Atlas.CelsDown = CelsDown;
    Atlas.NumCels = NumCels;
    Atlas.FrameRate = FrameRate;
    return Atlas;
}

TSharedRef<SVantirSprite> MakeSprite(const FVantirSpriteAtlas& Atlas)
{
    TSharedRef<SVantirSprite> Sprite = SNew(SVantirSprite).Size(FVector2D(40, 20));
    // InitCache is not called here, yet the painted regions come out right, so SetAtlas prepares
    // the cache itself.
    Sprite->SetAtlas(Atlas);
    return Sprite;
}
} // namespace

TEST(SpriteAtlas, CelRectanglesComeFromTheCachedGrid)
{
    FVantirSpriteAtlas Atlas = MakeAtlas(4, 2, 8, 30);
    EXPECT_EQ(Atlas.GetCelPixelSize(), FVector2D(0, 0)) << "nothing cached before InitCache";
    Atlas.InitCache();
    EXPECT_EQ(Atlas.UVSize, FVector2D(0.25, 0.5));
    // 256 / 4 by 128 / 2 pixels.
    EXPECT_EQ(Atlas.GetCelPixelSize(), FVector2D(64, 64));

    const FBox2D Cel5 = Atlas.GetUVsForCel(5);
    // With four cels across, index 5 is column 1 of row 1, which starts at (1 * 0.25, 1 * 0.5).
    EXPECT_EQ(Cel5.Min, FVector2D(0.25, 0.5));
    EXPECT_EQ(Cel5.Max, FVector2D(0.5, 1.0));
    EXPECT_EQ(Atlas.GetUVsForCel(3).Min, FVector2D(0.75, 0.0));

    for (const int32 Outside : {-1, 8})
    {
        const FBox2D Zero = Atlas.GetUVsForCel(Outside);
        EXPECT_EQ(Zero.Min, FVector2D(0, 0)) << Outside;
        EXPECT_EQ(Zero.Max, FVector2D(0, 0)) << Outside;
        // An index outside the atlas yields a zero region that still counts as valid, so callers
        // cannot detect it through bIsValid.
        EXPECT_TRUE(Zero.bIsValid) << Outside;
    }
}

TEST(SpriteAnimation, StepsThroughTheCelsInALoop)
{
    // Four cels at eight per second: a period of 0.5 s.
    const TSharedRef<SVantirSprite> Sprite = MakeSprite(MakeAtlas(2, 2, 4, 8));
    // The ages seen before the steps are 0, 0.125, 0.25, 0.375 and 0.5, and times eight they give
    // cels 0, 1, 2, 3 and 4, the last of which wraps to 0. That step brings the age to 0.625,
    // which exceeds the period and becomes 0.125. These values are exact in binary, so they can be
    // compared for equality.
    const int32 ExpectedCels[] = {0, 1, 2, 3, 0, 1, 2, 3, 0};
    for (int32 Step = 0; Step < 9; ++Step)
    {
        Sprite->Update(0.125f);
        EXPECT_EQ(Sprite->CurrentCelIndex, ExpectedCels[Step]) << "step " << Step;
        if (Step == 3)
        {
            EXPECT_EQ(Sprite->CurrentAge, 0.5f) << "an age equal to the period stays";
        }
        if (Step == 4)
        {
            EXPECT_EQ(Sprite->CurrentAge, 0.125f);
        }
    }
}

TEST(SpriteAnimation, TheCelComesFromTheAgeBeforeTheStep)
{
    const TSharedRef<SVantirSprite> Sprite = MakeSprite(MakeAtlas(2, 2, 4, 8));
    Sprite->Update(1.375f);
    EXPECT_EQ(Sprite->CurrentCelIndex, 0);
    EXPECT_EQ(Sprite->CurrentAge, 0.375f) << "two periods subtracted";
    // A step of 0 changes no age but refreshes the cel: 0.375 * 8 = 3.
    Sprite->Update(0.0f);
    EXPECT_EQ(Sprite->CurrentCelIndex, 3);

    Sprite->SetAtlas(MakeAtlas(2, 2, 4, 8));
    // The old age of 0.375 would have selected cel 3, so cel 0 shows that SetAtlas restarted the
    // age.
    Sprite->Update(100.0f);
    EXPECT_EQ(Sprite->CurrentCelIndex, 0) << "the first update after SetAtlas";

    Sprite->SetAtlas(MakeAtlas(2, 2, 4, 8));
    Sprite->SetCurrentCel(2);
    EXPECT_EQ(Sprite->CurrentCelIndex, 2);
    // SetCurrentCel changes the index but not the age, which is still 0 here.
    Sprite->Update(0.01f);
    EXPECT_EQ(Sprite->CurrentCelIndex, 0) << "the age replaces a chosen cel";
    // Four cels allow indices 0 to 3; the calls with 4 and -1 leave the current cel as it is.
    Sprite->SetCurrentCel(4);
    Sprite->SetCurrentCel(-1);
    EXPECT_EQ(Sprite->CurrentCelIndex, 0);
}

TEST(SpriteAnimation, AnAtlasWithoutCelsKeepsTheCelAndTheAge)
{
    const TSharedRef<SVantirSprite> Sprite = MakeSprite(MakeAtlas(2, 2, 4, 8));
    Sprite->SetCurrentCel(3);
    Sprite->SetAtlas(MakeAtlas(2, 2, 0, 8));
    EXPECT_EQ(Sprite->CurrentCelIndex, 3);
    Sprite->Update(2.0f);
    Sprite->Update(2.0f);
    EXPECT_EQ(Sprite->CurrentCelIndex, 3);
    // Without cels there is no period to wrap at, so the age is simply 2 + 2. The same holds below
    // for a frame rate of 0.
    EXPECT_EQ(Sprite->CurrentAge, 4.0f);

    Sprite->SetAtlas(MakeAtlas(2, 2, 4, 0));
    Sprite->Update(3.0f);
    Sprite->Update(3.0f);
    EXPECT_EQ(Sprite->CurrentCelIndex, 0) << "a zero frame rate always shows cel 0";
    EXPECT_EQ(Sprite->CurrentAge, 6.0f);
}

TEST(SpriteAnimation, AnyStepEndsWithTheAgeInsideOnePeriod)
{
    struct FCase
    {
        float FrameRate;
        float DeltaTime;
    };
    // The first two steps are so large that taking 0.5 off the float would leave it unchanged:
    // near 3.0e7 neighbouring floats are 2 apart. Infinity does not shrink either, and a period of
    // 4e-9 is lost against an age of 1. The last case is an ordinary step within one period.
    const FCase Cases[] = {
        {8, 1e30f}, {8, 3.0e7f}, {8, std::numeric_limits<float>::infinity()}, {1e9f, 1.0f}, {30, 1e-3f}};
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(testing::Message() << Case.FrameRate << " / " << Case.DeltaTime);
        const TSharedRef<SVantirSprite> Sprite = MakeSprite(MakeAtlas(2, 2, 4, Case.FrameRate));
        Sprite->Update(Case.DeltaTime);
        const float Period = 4.0f / Case.FrameRate;
        // The age ends above 0 and at most at the period, since an age equal to the period is not
        // wrapped.
        EXPECT_GT(Sprite->CurrentAge, 0.0f);
        EXPECT_LE(Sprite->CurrentAge, Period);
        // Makes the widget choose a cel from the reduced age; an age of one full period must give
        // cel 0 and not 4.
        Sprite->Update(0.0f);
        EXPECT_GE(Sprite->CurrentCelIndex, 0);
        EXPECT_LT(Sprite->CurrentCelIndex, 4);
    }
}

TEST(SpritePaint, OneBoxWithTheCelRegionAndTheTintScaledByOpacity)
{
    UObject* const Texture = NewObject<UObject>();
    FVantirSpriteAtlas Atlas = MakeAtlas(4, 2, 8, 8, Texture);
    Atlas.AtlasBrush.TintColor = FSlateColor(FLinearColor(1, 0.5f, 0.5f, 1));
    const TSharedRef<SVantirSprite> Sprite = MakeSprite(Atlas);
    Sprite->SetCurrentCel(5);
    Sprite->SetRenderOpacity(0.5f);

    FSlateWindowElementList List;
    PaintWidget(*Sprite, List, FVector2D(40, 20), FVector2D(100, 200), 3);
    ASSERT_EQ(List.Num(), 1);
    const FSlateDrawElement& Box = List.GetElement(0);
    EXPECT_EQ(Box.GetElementType(), FSlateDrawElement::EElementType::ET_Box);
    EXPECT_EQ(Box.GetLayer(), 3);
    EXPECT_EQ(Box.GetResourceObject(), Texture);
    EXPECT_EQ(Box.GetUVRegion().Min, FVector2f(0.25f, 0.5f));
    EXPECT_EQ(Box.GetUVRegion().Max, FVector2f(0.5f, 1.0f));
    // The opacity of 0.5 scales the tint's colour channels together with its alpha.
    EXPECT_EQ(Box.GetTint(), FLinearColor(0.5f, 0.25f, 0.25f, 0.5f));
    const FSlateRenderTransform Unit = Box.GetUnitToWindowTransform();
    EXPECT_EQ(Unit.TransformPoint(FVector2f(0, 0)), FVector2f(100, 200));
    EXPECT_EQ(Unit.TransformPoint(FVector2f(1, 1)), FVector2f(140, 220));

    FWidgetStyle HalfFaded;
    HalfFaded.SetColorAndOpacityTint(FLinearColor(0.2f, 0.2f, 0.2f, 0.5f));
    // The list still holds the box from the first paint, yet one element is expected, so
    // PaintWidget starts the list afresh. The tint is now scaled by 0.5 * 0.5 = 0.25.
    PaintWidget(*Sprite, List, FVector2D(40, 20), FVector2D(0, 0), 0, HalfFaded);
    ASSERT_EQ(List.Num(), 1);
    EXPECT_EQ(List.GetElement(0).GetTint(), FLinearColor(0.25f, 0.125f, 0.125f, 0.25f))
        << "only the inherited alpha counts";

    // A cel outside the sheet keeps the old index and paints the zero region.
    Sprite->SetAtlas(MakeAtlas(4, 2, 0, 8, Texture));
    // A region other than zero on the brush itself shows that the cel's region replaces it, even
    // when the cel is out of range.
    Sprite->Atlas.AtlasBrush.SetUVRegion(FBox2f(FVector2f(0.1f, 0.1f), FVector2f(0.2f, 0.2f)));
    PaintWidget(*Sprite, List, FVector2D(40, 20));
    ASSERT_EQ(List.Num(), 1);
    EXPECT_EQ(List.GetElement(0).GetUVRegion().Min, FVector2f(0, 0));
    EXPECT_EQ(List.GetElement(0).GetUVRegion().Max, FVector2f(0, 0));
}

TEST(SpritePaint, NothingWithoutAUsableResource)
{
    const TSharedRef<SVantirSprite> Sprite = MakeSprite(MakeAtlas(4, 2, 8, 8));
    FSlateWindowElementList List;
    PaintWidget(*Sprite, List, FVector2D(40, 20));
    EXPECT_EQ(List.Num(), 0) << "default brush";

    UObject* const Texture = NewObject<UObject>();
    // A resource that is set but marked as garbage counts as missing.
    Texture->MarkAsGarbage();
    Sprite->SetAtlas(MakeAtlas(4, 2, 8, 8, Texture));
    PaintWidget(*Sprite, List, FVector2D(40, 20));
    EXPECT_EQ(List.Num(), 0) << "garbage resource";
}

TEST(SpriteWidget, ReportsItsSizeAndIsRepaintedEveryFrame)
{
    const TSharedRef<SVantirSprite> Sprite = SNew(SVantirSprite);
    EXPECT_EQ(Sprite->ComputeDesiredSize(1.0f), FVector2D(16, 16));
    Sprite->SetSize(FVector2D(32, 8));
    // The desired size is the size that was set, not multiplied by the scale of 3.
    EXPECT_EQ(Sprite->ComputeDesiredSize(3.0f), FVector2D(32, 8));
    EXPECT_TRUE(Sprite->IsVolatile());
    EXPECT_EQ(Sprite->GetClipping(), EWidgetClipping::OnDemand);
    EXPECT_EQ(Sprite->Atlas.FrameRate, 30.0f);
    EXPECT_EQ(Sprite->Atlas.NumCels, 1);
}

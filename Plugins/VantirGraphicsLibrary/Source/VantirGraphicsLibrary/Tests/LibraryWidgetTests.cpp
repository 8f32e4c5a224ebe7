/*
 * Takes the two design widgets through their life: NewObject, TakeWidget to build the Slate
 * widget, then SynchronizeProperties or ReleaseSlateResources. The built widget is cast to its
 * concrete class to read its state, and painted through PaintWidget to see which elements it
 * emits. The burst test relies on the global FMath random stream, so the number and order of draws
 * matter there.
 */
#include "PaintTestUtils.h"
#include "RandomDraws.h"
#include "SVantirParticles.h"
#include "SVantirSprite.h"
#include "UObjectGlobals.h"
#include "VantirParticlesWidget.h"
#include "VantirSpriteWidget.h"
#include "VantirSpriteWidgetAtlas.h"

#include <gtest/gtest.h>

TEST(SpriteDesignWidget, WithoutAnAtlasItBuildsAnEmptySixteenPixelSprite)
{
    UVantirSpriteWidget* const Widget = NewObject<UVantirSpriteWidget>();
    EXPECT_FALSE(Widget->bIsVariable);
    const TSharedRef<SWidget> Built = Widget->TakeWidget();
    const SVantirSprite* const Sprite = dynamic_cast<const SVantirSprite*>(&Built.Get());
    ASSERT_NE(Sprite, nullptr);
    EXPECT_EQ(Sprite->Size, FVector2D(16, 16));
    FSlateWindowElementList List;
    PaintWidget(Built.Get(), List, FVector2D(16, 16));
    EXPECT_EQ(List.Num(), 0);
}

TEST(SpriteDesignWidget, SynchronisingTakesTheAssetsAtlasAndRestartsAtCelZero)
{
    UVantirSpriteWidgetAtlas* const Asset = NewObject<UVantirSpriteWidgetAtlas>();
    // A plain UObject will do as the resource, since the test inspects the emitted element and not
    // any pixels.
    Asset->Atlas.AtlasBrush.SetResourceObject(NewObject<UObject>());
    // With 2 cels across and the default 1 down, a cel measures 64 / 2 by 32 / 1, the 32 x 32
    // expected below.
    Asset->Atlas.AtlasBrush.ImageSize = FVector2D(64, 32);
    Asset->Atlas.CelsAcross = 2;
    Asset->Atlas.NumCels = 2;
    UVantirSpriteWidget* const Widget = NewObject<UVantirSpriteWidget>();
    Widget->TextureAtlas = Asset;
    const TSharedRef<SWidget> Built = Widget->TakeWidget();
    SVantirSprite* const Sprite = dynamic_cast<SVantirSprite*>(&Built.Get());
    ASSERT_NE(Sprite, nullptr);
    EXPECT_EQ(Sprite->Atlas.GetCelPixelSize(), FVector2D(32, 32)) << "the sprite's copy has its caches";
    EXPECT_EQ(Asset->Atlas.GetCelPixelSize(), FVector2D(0, 0)) << "the asset's do not";

    // Moves off cel 0 first, so that the restart made by SynchronizeProperties can be seen.
    Sprite->SetCurrentCel(1);
    Widget->SynchronizeProperties();
    EXPECT_EQ(Sprite->CurrentCelIndex, 0);
    FSlateWindowElementList List;
    PaintWidget(*Sprite, List, FVector2D(16, 16));
    ASSERT_EQ(List.Num(), 1);
    // Cel 0 covers the left half of the sheet: U ends at 1 / 2 and V at 1 / 1.
    EXPECT_EQ(List.GetElement(0).GetUVRegion().Max, FVector2f(0.5f, 1.0f));

    Widget->ReleaseSlateResources(true);
    // Built still owns the old sprite, so a new one cannot reuse its address and the comparison is
    // reliable.
    EXPECT_NE(&Widget->TakeWidget().Get(), Sprite) << "a release drops the sprite";
}

TEST(ParticlesDesignWidget, BuildsItsBurstAndRandomisesItTwice)
{
    FMath::RandInit(31);
    UVantirParticlesWidget* const Widget = NewObject<UVantirParticlesWidget>();
    EXPECT_FALSE(Widget->bIsVariable);
    const TSharedRef<SWidget> Built = Widget->TakeWidget();
    const SVantirParticles* const Burst = dynamic_cast<const SVantirParticles*>(&Built.Get());
    ASSERT_NE(Burst, nullptr);
    // The next value of the stream serves as a fingerprint of how many draws the build consumed.
    const float AfterWidget = FMath::FRand();

    // The same steps by hand: the default burst of 20, then 40 particles with the widget's ranges, then a
    // reset.
    FMath::RandInit(31);
    const TSharedRef<SVantirParticles> Expected = SNew(SVantirParticles);
    Expected->SetMinParticleSize(3.0f);
    Expected->SetMaxParticleSize(3.0f);
    Expected->SetMinParticleVelocity(30.0f);
    Expected->SetMaxParticleVelocity(80.0f);
    Expected->SetMinParticleLifetime(0.25f);
    Expected->SetMaxParticleLifetime(1.0f);
    Expected->SetNumParticles(40);
    Expected->Reset();
    // Must come before anything else draws. Both runs started from seed 31, so an equal next value
    // means that they used up the stream equally.
    EXPECT_EQ(FMath::FRand(), AfterWidget);

    ASSERT_EQ(Burst->Particles.Num(), 40);
    EXPECT_EQ(Burst->Size, FVector2D(64, 64));
    for (int32 Index = 0; Index < 40; ++Index)
    {
        EXPECT_EQ(Burst->Particles[Index].Inertia, Expected->Particles[Index].Inertia) << Index;
        EXPECT_EQ(Burst->Particles[Index].Lifetime, Expected->Particles[Index].Lifetime) << Index;
        EXPECT_EQ(Burst->Particles[Index].Size, 3.0f);
    }
    FSlateWindowElementList List;
    PaintWidget(Built.Get(), List, FVector2D(64, 64));
    EXPECT_EQ(List.Num(), 0) << "the default brush draws nothing";
}

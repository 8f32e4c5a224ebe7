/*
 * Runs four widgets through one shared frame lambda: two warm-up frames first, then three more
 * between Start and Stop of the allocation counter, where the count must stay at zero. Each widget
 * paints into its own element list, which outlives the frames, so storage gained during warm-up is
 * still there for the counted ones. The expectations come after Stop, so that their own work
 * cannot add to the count.
 */
#include "PaintTestUtils.h"
#include "SVantirLineParticles.h"
#include "SVantirParticles.h"
#include "SVantirPolyShield.h"
#include "SVantirSprite.h"
#include "UObjectGlobals.h"

#include "AllocationCounter.h"

#include <gtest/gtest.h>

// The play widgets are updated and repainted every frame: once their element slots exist, a frame must not
// touch the heap.
TEST(SteadyPaint, UpdatingAndRepaintingTheLibraryWidgetsAllocatesNothing)
{
    // Five frames of 1/60 s add up to about 0.083 s, far below this maximum lifetime of 5.
    const TSharedRef<SVantirParticles> Burst =
        SNew(SVantirParticles).NumParticles(12).MaxParticleLifetime(5.0f);
    FSlateBrush Brush;
    Brush.SetResourceObject(NewObject<UObject>());
    Burst->SetParticleBrush(Brush);

    const TSharedRef<SVantirLineParticles> Debris = SNew(SVantirLineParticles).MaxParticleLifetime(5.0f);
    TArray<FVantirLineParticle> Records;
    Records.SetNum(6);
    for (int32 Index = 0; Index < Records.Num(); ++Index)
    {
        Records[Index].P = FVector2D(Index * 3.0 + 1.0, 2.0);
        Records[Index].Length = 8.0f;
        Records[Index].Spin = 90.0f;
    }
    Debris->SetParticles(Records);

    const TSharedRef<SVantirPolyShield> Shield = SNew(SVantirPolyShield).NumSides(8).SpinSpeed(45.0f);
    Shield->SetSideHealth(2, 0.5f);

    FVantirSpriteAtlas Atlas;
    Atlas.AtlasBrush.ImageSize = FVector2D(256, 128);
    Atlas.AtlasBrush.SetResourceObject(NewObject<UObject>());
    Atlas.CelsAcross = 4;
    Atlas.CelsDown = 2;
    Atlas.NumCels = 8;
    Atlas.FrameRate = 30.0f;
    const TSharedRef<SVantirSprite> Sprite = SNew(SVantirSprite).Size(FVector2D(40, 20));
    Sprite->SetAtlas(Atlas);

    // Declared outside the lambda and captured by reference; lists local to a frame would start
    // empty each time.
    FSlateWindowElementList BurstList, DebrisList, ShieldList, SpriteList;
    const auto Frame = [&]
    {
        Burst->Update(1.0f / 60.0f);
        Debris->Update(1.0f / 60.0f);
        Shield->Update(1.0f / 60.0f);
        Sprite->Update(1.0f / 60.0f);
        for (SWidget* const Widget :
             {static_cast<SWidget*>(&Burst.Get()), static_cast<SWidget*>(&Debris.Get()),
              static_cast<SWidget*>(&Shield.Get()), static_cast<SWidget*>(&Sprite.Get())})
        {
            Widget->SlatePrepass(1.0f);
        }
        PaintWidget(*Burst, BurstList, FVector2D(200, 200));
        PaintWidget(*Debris, DebrisList, FVector2D(200, 200));
        PaintWidget(*Shield, ShieldList, FVector2D(100, 100));
        PaintWidget(*Sprite, SpriteList, FVector2D(40, 20));
    };
    Frame();
    Frame();
    const int32 NumElements = BurstList.Num() + DebrisList.Num() + ShieldList.Num() + SpriteList.Num();

    FAllocationCounter::Start();
    for (int32 Index = 0; Index < 3; ++Index)
    {
        Frame();
    }
    FAllocationCounter::Stop();

    EXPECT_EQ(FAllocationCounter::Count(), 0);
    // A widget that paints nothing would also allocate nothing, so each list must hold elements
    // for the zero above to mean something.
    EXPECT_GT(BurstList.Num(), 0);
    EXPECT_GT(DebrisList.Num(), 0);
    EXPECT_GT(ShieldList.Num(), 0);
    EXPECT_GT(SpriteList.Num(), 0);
    // Five frames must leave as many elements as two did, which holds only if a repaint replaces a
    // list's contents instead of adding to them.
    EXPECT_EQ(BurstList.Num() + DebrisList.Num() + ShieldList.Num() + SpriteList.Num(), NumElements);
}

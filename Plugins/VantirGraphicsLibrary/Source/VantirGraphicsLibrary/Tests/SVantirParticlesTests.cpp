/*
 * Exercises a widget that bursts small squares out of its centre: launching, motion, fading and
 * painting. Random launches are compared with draws recorded from the same seed, so such a burst
 * must be built straight after RecordDraws. Tests of painting and motion start instead from a
 * burst of 0 particles and add their own with chosen life and position. A paint yields one draw
 * element per live particle, provided the brush has a resource.
 */
#include "PaintTestUtils.h"
#include "RandomDraws.h"
#include "SVantirParticles.h"
#include "UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
// A positive count launches its particles during SNew, so the random draws are taken here and not
// at the first Update. Setting the brush afterwards takes none.
TSharedRef<SVantirParticles> MakeBurst(const int32 NumParticles, const float FinalOpacity = 1.0f)
{
    TSharedRef<SVantirParticles> Burst = SNew(SVantirParticles)
                                             .MinParticleSize(3.0f)
                                             .MaxParticleSize(6.0f)
                                             .MinParticleVelocity(30.0f)
                                             .MaxParticleVelocity(160.0f)
                                             .MinParticleLifetime(0.5f)
                                             .MaxParticleLifetime(3.0f)
                                             .FinalOpacity(FinalOpacity)
                                             .NumParticles(NumParticles);
    FSlateBrush Brush;
    // Painting needs a brush with a resource object; a plain UObject is enough for these tests.
    Brush.SetResourceObject(NewObject<UObject>());
    Burst->SetParticleBrush(Brush);
    return Burst;
}

FVantirParticle MakeParticle(const float LifeRemaining, const float Lifetime,
                             const FVector2D& P = FVector2D(0, 0), const float Size = 3.0f)
{
    FVantirParticle Particle;
    Particle.P = P;
    Particle.Size = Size;
    Particle.LifeRemaining = LifeRemaining;
    Particle.Lifetime = Lifetime;
    return Particle;
}

// The unit vector RandVector2D makes from the draws at Next, which it advances past the draws it takes.
FVector2D UnitVectorFromDraws(const TArray<float>& Draws, int32& Next)
{
    // Rejection sampling: each round takes two draws as a point in the square from -1 to 1 and
    // repeats until the point is usable. Draws of 0.5 and 0.5 give (0, 0) and are rejected; 0.75
    // and 0.5 give (0.5, 0), which is scaled by 2 to (1, 0). Draws must be long enough to contain
    // an accepted pair, as nothing here stops at its end.
    for (;;)
    {
        const float X = 2.0f * Draws[Next++] - 1.0f;
        const float Y = 2.0f * Draws[Next++] - 1.0f;
        // Widened before multiplying, so the squares are not rounded to float; that could change
        // both the accept decision and the last bits of the result.
        const double LengthSquared = double(X) * X + double(Y) * Y;
        // The lower limit keeps the division below away from zero. It is the float constant
        // widened to double, which differs slightly from 0.0001 written as a double.
        if (LengthSquared <= 1.0 && LengthSquared >= double(0.0001f))
        {
            return FVector2D(X, Y) * (1.0 / std::sqrt(LengthSquared));
        }
    }
}
} // namespace

TEST(ParticleBurst, FadesLinearlyTowardsTheFinalOpacity)
{
    struct FCase
    {
        float FinalOpacity;
        float LifeFraction;
        float Alpha;
    };
    // The expected alphas follow min(1, F + (1.5 - F) * fraction) for a final opacity F. With F =
    // 0.25, half the life gives 0.25 + 1.25 * 0.5 = 0.875, and fading starts below a fraction of
    // 0.6. With F = 0 it starts below two thirds, and 0.3 gives 0.45.
    const FCase Cases[] = {
        {1.0f, 1.0f, 1.0f},    {1.0f, 0.01f, 1.0f},       {0.25f, 1.0f, 1.0f},       {0.25f, 0.6f, 1.0f},
        {0.25f, 0.5f, 0.875f}, {0.25f, 0.001f, 0.25125f}, {0.0f, 2.0f / 3.0f, 1.0f}, {0.0f, 0.3f, 0.45f},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(testing::Message() << Case.FinalOpacity << " at " << Case.LifeFraction);
        const TSharedRef<SVantirParticles> Burst = MakeBurst(0, Case.FinalOpacity);
        Burst->Particles.Add(MakeParticle(Case.LifeFraction * 2.0f, 2.0f));
        FSlateWindowElementList List;
        PaintWidget(*Burst, List, FVector2D(4, 4));
        ASSERT_EQ(List.Num(), 1);
        EXPECT_NEAR(List.GetElement(0).GetTint().A, Case.Alpha, 1e-6f);
    }
}

TEST(ParticleBurst, TheColourIsTheTintTimesOpacityFadeAndInheritedAlpha)
{
    const TSharedRef<SVantirParticles> Burst = MakeBurst(0, 0.25f);
    Burst->ParticleBrush.TintColor = FSlateColor(FLinearColor(1.0f, 0.5f, 0.25f, 1.0f));
    Burst->SetRenderOpacity(0.5f);
    Burst->Particles.Add(MakeParticle(1.0f, 2.0f));
    FWidgetStyle Style;
    Style.SetColorAndOpacityTint(FLinearColor(0.1f, 0.1f, 0.1f, 0.5f));
    FSlateWindowElementList List;
    PaintWidget(*Burst, List, FVector2D(4, 4), FVector2D(0, 0), 0, Style);
    ASSERT_EQ(List.Num(), 1);
    // Render opacity 0.5, fade 0.875 at half life, and the inherited alpha 0.5. The product scales
    // the colour channels as well as the alpha, while the inherited colour of 0.1 has no
    // influence.
    const float Scale = 0.5f * 0.875f * 0.5f;
    EXPECT_EQ(List.GetElement(0).GetTint(), FLinearColor(Scale, 0.5f * Scale, 0.25f * Scale, Scale));
}

TEST(ParticleBurst, EachSquareHangsFromItsPositionAndIsNeverTurned)
{
    const TSharedRef<SVantirParticles> Burst = MakeBurst(0);
    Burst->Particles.Add(MakeParticle(1.0f, 1.0f));
    Burst->Particles.Add(MakeParticle(1.0f, 1.0f, FVector2D(-10, 20), 5.0f));
    Burst->Particles.Add(MakeParticle(0.0f, 1.0f, FVector2D(7, 7)));

    FSlateWindowElementList List;
    PaintWidget(*Burst, List, FVector2D(4, 4), FVector2D(100, 50), 2);
    ASSERT_EQ(List.Num(), 2) << "a particle with exactly 0 life left is not drawn";
    // The window position (100, 50) plus half of the 4 by 4 box.
    const FVector2f Center(102, 52);
    const FSlateRenderTransform First = List.GetElement(0).GetUnitToWindowTransform();
    // The position marks the upper left corner, shifted by half a unit whatever the size: size 3
    // spans 0.5 to 3.5 here, and size 5 at x = -10 spans -9.5 to -4.5 below.
    EXPECT_EQ(First.TransformPoint(FVector2f(0, 0)), Center + FVector2f(0.5f, 0.5f));
    EXPECT_EQ(First.TransformPoint(FVector2f(1, 1)), Center + FVector2f(3.5f, 3.5f));
    const FSlateRenderTransform Second = List.GetElement(1).GetUnitToWindowTransform();
    EXPECT_EQ(Second.TransformPoint(FVector2f(0, 0)), Center + FVector2f(-9.5f, 20.5f));
    EXPECT_EQ(Second.TransformPoint(FVector2f(1, 1)), Center + FVector2f(-4.5f, 25.5f));
    EXPECT_EQ(List.GetElement(1).GetLayer(), 2);

    // A quarter turn of the widget moves the centre but leaves the squares upright.
    List.Reset();
    // The matrix takes the box centre (2, 2) to (-2, 2), which lands at (98, 52) in the window.
    // The half-unit offset and the size of 3 are then added unrotated, giving 98.5 to 101.5
    // across.
    const FGeometry Turned = FGeometry::MakeRoot(
        FVector2D(4, 4), FSlateRenderTransform(FMatrix2x2(0, 1, -1, 0), FVector2f(100, 50)));
    Burst->Paint(FPaintArgs(), Turned, FSlateRect(), List, 0, FWidgetStyle(), true);
    ASSERT_EQ(List.Num(), 2);
    const FSlateRenderTransform Upright = List.GetElement(0).GetUnitToWindowTransform();
    EXPECT_EQ(Upright.TransformPoint(FVector2f(0, 0)), FVector2f(98.5f, 52.5f));
    EXPECT_EQ(Upright.TransformPoint(FVector2f(1, 1)), FVector2f(101.5f, 55.5f));
}

TEST(ParticleBurst, NothingIsDrawnWithoutAUsableBrush)
{
    // The default burst has 20 particles, so an empty list is due to the brush without a resource
    // and not to a lack of particles.
    const TSharedRef<SVantirParticles> Burst = SNew(SVantirParticles);
    FSlateWindowElementList List;
    PaintWidget(*Burst, List, FVector2D(4, 4));
    EXPECT_EQ(List.Num(), 0);
    EXPECT_TRUE(Burst->Update(0.01f)) << "the particles live on";
}

TEST(ParticleBurst, RandomisesSizeDirectionSpeedAndLifeInThatOrder)
{
    // One particle takes five draws, plus two for each rejected direction. Three particles need at
    // least 15, and 64 leaves room for rejections.
    const TArray<float> Draws = RecordDraws(17, 64);
    const TSharedRef<SVantirParticles> Burst = MakeBurst(3);
    int32 Next = 0;
    for (const FVantirParticle& Particle : Burst->Particles)
    {
        EXPECT_EQ(Particle.P, FVector2D(0, 0));
        EXPECT_EQ(Particle.Size, 3.0f + (6.0f - 3.0f) * Draws[Next++]);
        // Takes a variable number of draws, so Next is advanced by reference and speed and life
        // are read from wherever it stops.
        const FVector2D Direction = UnitVectorFromDraws(Draws, Next);
        const float Speed = 30.0f + (160.0f - 30.0f) * Draws[Next++];
        EXPECT_EQ(Particle.Inertia, Direction * double(Speed));
        const float Life = 0.5f + (3.0f - 0.5f) * Draws[Next++];
        EXPECT_EQ(Particle.Lifetime, Life);
        EXPECT_EQ(Particle.LifeRemaining, Life);
    }
    EXPECT_EQ(FMath::FRand(), Draws[Next]) << "no further draws";
}

TEST(ParticleBurst, EqualBoundsStillTakeTheirDraws)
{
    const int32 Draws = CountDraws(
        5,
        []
        {
            const TSharedRef<SVantirParticles> Burst =
                SNew(SVantirParticles).MinParticleVelocity(5.0f).MaxParticleVelocity(5.0f).NumParticles(1);
            // The exact 1 holds whatever was drawn, because the default size bounds are equal too.
            EXPECT_EQ(Burst->Particles[0].Size, 1.0f);
            EXPECT_NEAR(Burst->Particles[0].Inertia.Size(), 5.0, 1e-12);
        });
    EXPECT_GE(Draws, 5);
    // Size, speed and life take one draw each and the direction takes pairs, so the total is 3 +
    // 2n. Skipping the draw for one pair of equal bounds would make it even.
    EXPECT_EQ(Draws % 2, 1);
}

TEST(ParticleBurst, ResizingRestartsEveryParticle)
{
    const TSharedRef<SVantirParticles> Burst = MakeBurst(2);
    // Lives start at 0.5 or more, so the whole burst survives this step, and at a speed of 30 or
    // more each particle has moved at least 7.5 units away from the centre.
    EXPECT_TRUE(Burst->Update(0.25f));
    Burst->SetNumParticles(4);
    // The two older particles are relaunched along with the new ones; keeping them would leave
    // their moved positions and shortened lives.
    ASSERT_EQ(Burst->Particles.Num(), 4);
    for (const FVantirParticle& Particle : Burst->Particles)
    {
        EXPECT_EQ(Particle.P, FVector2D(0, 0));
        EXPECT_EQ(Particle.LifeRemaining, Particle.Lifetime);
    }
    Burst->Update(0.25f);
    Burst->Reset();
    EXPECT_EQ(Burst->Particles.Num(), 4);
    EXPECT_EQ(Burst->Particles[3].P, FVector2D(0, 0));
}

TEST(ParticleBurst, AnEmptyBurstDrawsNoNumbersAndIsOver)
{
    for (const int32 Count : {0, -5})
    {
        // Built outside the counted operation, since its own launch takes draws. A negative count
        // then behaves like 0.
        const TSharedRef<SVantirParticles> Burst = MakeBurst(3);
        EXPECT_EQ(CountDraws(9, [&] { Burst->SetNumParticles(Count); }), 0) << Count;
        EXPECT_TRUE(Burst->Particles.IsEmpty());
        EXPECT_FALSE(Burst->Update(0.1f));
    }
}

TEST(ParticleBurst, ParticlesBornDeadAreNeverDrawn)
{
    // Both life bounds are 0, so particles start with exactly no life left. That already counts as
    // dead for painting and for the result of Update, even with a step of 0.
    const TSharedRef<SVantirParticles> Burst =
        SNew(SVantirParticles).MinParticleLifetime(0.0f).MaxParticleLifetime(0.0f).NumParticles(5);
    FSlateBrush Brush;
    Brush.SetResourceObject(NewObject<UObject>());
    Burst->SetParticleBrush(Brush);
    FSlateWindowElementList List;
    PaintWidget(*Burst, List, FVector2D(4, 4));
    EXPECT_EQ(List.Num(), 0);
    EXPECT_FALSE(Burst->Update(0.0f));
}

TEST(ParticleBurst, UpdateMovesDeadParticlesToo)
{
    const TSharedRef<SVantirParticles> Burst = MakeBurst(0);
    FVantirParticle Particle = MakeParticle(0.1f, 1.0f);
    Particle.Inertia = FVector2D(10, -20);
    Burst->Particles.Add(Particle);
    // Life falls from 0.1 to -0.4 and then to -0.9 without being held at 0, while the two
    // half-second steps add up to the full inertia of (10, -20).
    EXPECT_FALSE(Burst->Update(0.5f));
    EXPECT_FALSE(Burst->Update(0.5f));
    EXPECT_EQ(Burst->Particles[0].P, FVector2D(10, -20));
    EXPECT_FLOAT_EQ(Burst->Particles[0].LifeRemaining, -0.9f);
}

TEST(ParticleBurst, ConstructionDefaults)
{
    const TSharedRef<SVantirParticles> Burst = SNew(SVantirParticles);
    EXPECT_EQ(Burst->Particles.Num(), 20);
    EXPECT_EQ(Burst->ComputeDesiredSize(2.0f), FVector2D(4, 4));
    EXPECT_EQ(Burst->MaxParticleVelocity, 10.0f);
    EXPECT_EQ(Burst->MaxParticleLifetime, 1.5f);
    EXPECT_EQ(Burst->GetClipping(), EWidgetClipping::OnDemand);
    EXPECT_TRUE(Burst->IsVolatile());
    EXPECT_EQ(Burst->ParticleBrush.GetResourceObject(), nullptr);
}

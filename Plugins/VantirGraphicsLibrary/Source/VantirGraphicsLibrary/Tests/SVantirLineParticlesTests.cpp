/*
 * Exercises a widget that throws out short line segments: launching, motion, expiry, fading and
 * painting. Records go in through SetParticles, which gives them random inertia and life, then
 * Update advances them and a paint leaves draw elements in a list to inspect. Expected launch
 * values are recomputed from draws recorded with the same seed, so the launch must come straight
 * after RecordDraws. Tests that need exact motion or opacity overwrite life and inertia after
 * SetParticles, because launching replaces both.
 */
#include "PaintTestUtils.h"
#include "RandomDraws.h"
#include "SVantirLineParticles.h"
#include "VantirMath.h"

#include <gtest/gtest.h>

namespace
{
TSharedRef<SVantirLineParticles> MakeDebris(const float FinalOpacity = 0.25f)
{
    return SNew(SVantirLineParticles)
        .MinParticleVelocity(30.0f)
        .MaxParticleVelocity(80.0f)
        .MinParticleLifetime(0.5f)
        .MaxParticleLifetime(2.5f)
        .Thickness(3.0f)
        .FinalOpacity(FinalOpacity);
}

FVantirLineParticle MakeRecord(const FVector2D& P, const float Length = 10.0f, const float Angle = 0.0f,
                               const float Spin = 0.0f)
{
    FVantirLineParticle Record;
    Record.P = P;
    Record.Length = Length;
    Record.Angle = Angle;
    Record.Spin = Spin;
    Record.Color = FLinearColor(0.5f, 0.25f, 0.75f, 1.0f);
    // The launch settings in MakeDebris allow a speed of at most 80 and a life of at most 2.5, so
    // these values cannot come from a launch. A record that keeps them was not relaunched.
    Record.Inertia = FVector2D(999, 999);
    Record.LifeRemaining = 99.0f;
    Record.Lifetime = 99.0f;
    return Record;
}
} // namespace

TEST(LineDebris, EachRecordFliesOutThroughItsCentreWithJitterSpeedAndLife)
{
    // Nine draws serve the three records and the tenth must be the next one left over. RecordDraws
    // seeds again before it returns, so the launch below replays Draws from index 0.
    const TArray<float> Draws = RecordDraws(23, 10);
    const TSharedRef<SVantirLineParticles> Debris = MakeDebris();
    Debris->SetParticles({MakeRecord({0, -10}), MakeRecord({0, 0}), MakeRecord({-3, 4}, 7.0f, 12.0f, 45.0f)});
    EXPECT_EQ(FMath::FRand(), Draws[9]) << "three draws per record";

    for (int32 Index = 0; Index < 3; ++Index)
    {
        SCOPED_TRACE(Index);
        const FVantirLineParticle& Particle = Debris->Particles[Index];
        // The raw value behind the recorded draw.
        const int32 Raw = FMath::RoundToInt(Draws[3 * Index] * 32767.0f);
        // The factor is 30 / 32767, which maps raw 0 to -15 degrees and raw 32767 to +15. The
        // inertia is compared exactly below, so the arithmetic has to start from the integer.
        const float Jitter = float(Raw) * 0.00091555528f - 15.0f;
        ASSERT_GE(Jitter, -15.0f);
        ASSERT_LE(Jitter, 15.0f);
        const FVector2D Direction = Vantir::AngleToVector2D(Vantir::VectorToAngle(Particle.P) + Jitter);
        // Interpolated in float and widened only for the product with the double vector; another
        // order could round differently and break the exact comparison.
        const float Speed = 30.0f + (80.0f - 30.0f) * Draws[3 * Index + 1];
        EXPECT_EQ(Particle.Inertia, Direction * double(Speed));
        const float Life = 0.5f + (2.5f - 0.5f) * Draws[3 * Index + 2];
        EXPECT_EQ(Particle.Lifetime, Life);
        EXPECT_EQ(Particle.LifeRemaining, Life);
    }
    // Straight up, turned by at most 15 degrees; the centre record flies right.
    EXPECT_LT(FMath::Abs(Vantir::VectorToAngle(Debris->Particles[0].Inertia)), 15.0001f);
    EXPECT_LT(FMath::Abs(Vantir::VectorToAngle(Debris->Particles[1].Inertia) - 90.0f), 15.0001f);
    // The caller's shape is kept.
    EXPECT_EQ(Debris->Particles[2].P, FVector2D(-3, 4));
    EXPECT_EQ(Debris->Particles[2].Length, 7.0f);
    EXPECT_EQ(Debris->Particles[2].Angle, 12.0f);
    EXPECT_EQ(Debris->Particles[2].Spin, 45.0f);
    EXPECT_EQ(Debris->Particles[2].Color, FLinearColor(0.5f, 0.25f, 0.75f, 1.0f));
}

TEST(LineDebris, SetParticlesReplacesAndRelaunches)
{
    const TSharedRef<SVantirLineParticles> Debris = MakeDebris();
    Debris->SetParticles({MakeRecord({0, -10}), MakeRecord({10, 0})});
    // Ages and moves the first two records, so that leftovers from them would be visible after the
    // second launch.
    Debris->Update(0.25f);
    Debris->SetParticles({MakeRecord({5, 5})});
    ASSERT_EQ(Debris->Particles.Num(), 1);
    EXPECT_EQ(Debris->Particles[0].P, FVector2D(5, 5));
    EXPECT_EQ(Debris->Particles[0].LifeRemaining, Debris->Particles[0].Lifetime);

    // An empty set must leave the shared random sequence untouched, and with no live record Update
    // reports false.
    EXPECT_EQ(CountDraws(4, [&] { Debris->SetParticles({}); }), 0);
    EXPECT_TRUE(Debris->Particles.IsEmpty());
    EXPECT_FALSE(Debris->Update(0.1f));
}

TEST(LineDebris, UpdateTurnsAndMovesEveryRecordEvenWhenDead)
{
    const TSharedRef<SVantirLineParticles> Debris = MakeDebris();
    Debris->SetParticles({MakeRecord({0, -10}, 10.0f, 30.0f, 90.0f)});
    FVantirLineParticle& Particle = Debris->Particles[0];
    // The 0.5 step below takes this to about -0.4, so the record dies within the same Update that
    // moves it.
    Particle.LifeRemaining = 0.1f;
    Particle.Inertia = FVector2D(4, -8);
    EXPECT_FALSE(Debris->Update(0.5f));
    // 30 + 90 * 0.5 = 75 degrees, and the position goes from (0, -10) by (4, -8) * 0.5 to (2,
    // -14). The second step turns the dead record on to 120.
    EXPECT_EQ(Particle.Angle, 75.0f);
    EXPECT_EQ(Particle.P, FVector2D(2, -14));
    Debris->Update(0.5f);
    EXPECT_EQ(Particle.Angle, 120.0f);
}

TEST(LineDebris, PaintsOneFadingLinePerLiveRecordAboutItsCentre)
{
    const TSharedRef<SVantirLineParticles> Debris = MakeDebris(0.25f);
    Debris->SetParticles({MakeRecord({5, 5}, 20.0f, 90.0f), MakeRecord({0, 0}), MakeRecord({1, 1})});
    Debris->Particles[0].Lifetime = 2.0f;
    Debris->Particles[0].LifeRemaining = 1.0f;
    Debris->Particles[1].LifeRemaining = 0.0f;
    Debris->Particles[2].Lifetime = 2.0f;
    Debris->Particles[2].LifeRemaining = 1.2f;
    // The alphas expected below contain no factor of 0.5: the lines ignore the widget's own render
    // opacity, unlike the squares of SVantirParticles.
    Debris->SetRenderOpacity(0.5f);

    FSlateWindowElementList List;
    PaintWidget(*Debris, List, FVector2D(4, 4), FVector2D(300, 200), 5);
    // Record 1 has no life left and is skipped, so element 1 belongs to record 2.
    ASSERT_EQ(List.Num(), 2);
    const FSlateDrawElement& Line = List.GetElement(0);
    EXPECT_EQ(Line.GetElementType(), FSlateDrawElement::EElementType::ET_Line);
    EXPECT_EQ(Line.GetLayer(), 5);
    EXPECT_EQ(Line.GetThickness(), 3.0f);
    EXPECT_TRUE(Line.IsAntialiased());
    EXPECT_EQ(Line.GetTint(), FLinearColor(0.5f, 0.25f, 0.75f, 0.875f)) << "half life: 0.875";
    EXPECT_EQ(List.GetElement(1).GetTint().A, 1.0f) << "60 % of the life left: still opaque";
    ASSERT_EQ(Line.GetPoints().Num(), 2);
    // An angle of 90 degrees points right, so a length of 20 about (5, 5) runs from x = 15 to x =
    // -5. Positions count from the corner of the box, not its middle, hence 15 + 300 = 315 in the
    // window.
    EXPECT_NEAR(Line.GetPoints()[0].X, 15.0f, 1e-5f);
    EXPECT_NEAR(Line.GetPoints()[0].Y, 5.0f, 1e-5f);
    EXPECT_NEAR(Line.GetPoints()[1].X, -5.0f, 1e-5f);
    EXPECT_NEAR(Line.GetPoints()[1].Y, 5.0f, 1e-5f);
    EXPECT_NEAR(WindowPoints(Line)[0].X, 315.0, 1e-4);
}

TEST(LineDebris, WithoutAFadeTheSegmentsStayOpaque)
{
    const TSharedRef<SVantirLineParticles> Debris = MakeDebris(1.0f);
    Debris->SetParticles({MakeRecord({5, 5})});
    // With 1 % of the life left a fade would show clearly; a final opacity of 1 leaves it nothing
    // to fade to.
    Debris->Particles[0].LifeRemaining = Debris->Particles[0].Lifetime * 0.01f;
    FSlateWindowElementList List;
    PaintWidget(*Debris, List, FVector2D(4, 4));
    ASSERT_EQ(List.Num(), 1);
    EXPECT_EQ(List.GetElement(0).GetTint().A, 1.0f);
}

TEST(LineDebris, ConstructionDefaults)
{
    const TSharedRef<SVantirLineParticles> Debris = SNew(SVantirLineParticles);
    EXPECT_TRUE(Debris->Particles.IsEmpty());
    EXPECT_EQ(Debris->ComputeDesiredSize(1.0f), FVector2D(4, 4));
    EXPECT_EQ(Debris->Thickness, 1.0f);
    EXPECT_EQ(Debris->FinalOpacity, 1.0f);
    EXPECT_EQ(Debris->MaxParticleVelocity, 10.0f);
    EXPECT_EQ(Debris->GetClipping(), EWidgetClipping::OnDemand);
    EXPECT_TRUE(Debris->IsVolatile());
}

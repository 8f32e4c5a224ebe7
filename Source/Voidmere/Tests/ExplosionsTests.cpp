/*
 * Spawns effects into a play view's two effect containers, steps both by a chosen time and reads
 * back positions, particles and canvas slots. The view's own Tick is not called here, so the
 * effects move only when a test says so. Each effect takes one slot on the root canvas and must
 * give it back when it leaves its container, which is why slot counts are compared with a count
 * taken earlier in the same test. Lifetimes without spread and a repeated random seed make the
 * random parts predictable.
 */
#include "Explosions.h"
#include "PlayViewTest.h"
#include "SVantirPolyShield.h"
#include "VantirMath.h"

namespace
{
class FExplosionsTest : public FPlayViewTest
{
protected:
    void SetUp() override
    {
        FPlayViewTest::SetUp();
        MakeView();
        // The intro's own bursts stay out of the way until its timer has run.
        View->Explosions.RemoveAll(*View);
    }

    // Every particle of the burst lives exactly Lifetime seconds.
    void SpawnBurst(const FVector2D& Position, const float Lifetime, const int32 NumParticles = 10,
                    const FVector2D& Inertia = FVector2D(0.0, 0.0))
    {
        // Lifetime goes in as both the lower and the upper bound, which leaves no random spread
        // and lets a test name the exact update in which the burst ends.
        View->Explosions.Spawn(*View, Position, 2.0f, 4.0f, 10.0f, 20.0f, Lifetime, Lifetime, 0.25f,
                               NumParticles, Inertia);
    }

    void UpdateEffects(const float DeltaTime)
    {
        View->Explosions.Update(*View, View->GetWrapFunction(), DeltaTime);
        View->ShieldExplosions.Update(*View, View->GetWrapFunction(), DeltaTime);
    }

    // The canvas may hold widgets of the view itself, so this count means something only as a
    // difference from an earlier one.
    int32 NumCanvasSlots() const { return View->RootCanvas->GetCanvasWidget()->NumSlots(); }
};

TEST_F(FExplosionsTest, SmallBurstDriftsAtHalfTheInertiaWhileItsParticlesFlyOut)
{
    // Checked first because the drift expected below, 100 * 0.5 = 50, rests on this factor.
    ASSERT_EQ(View->Explosions.InertiaScale, 0.5f);
    View->Explosions.SpawnSmall(*View, FVector2D(300.0, 200.0), FVector2D(100.0, 0.0));
    ASSERT_EQ(View->Explosions.Items.Num(), 1);
    // A reference to the array's element, usable only while the burst stays in the container. The
    // half-second step below is shorter than the longest particle lifetime of 1 second.
    const TSharedPtr<FExplosion>& Burst = View->Explosions.Items[0];

    EXPECT_EQ(Burst->Inertia, FVector2D(50.0, 0.0));
    EXPECT_EQ(Burst->GetPosition(), FVector2D(300.0, 200.0));
    EXPECT_EQ(Burst->GetSize(), FVector2D(4.0, 4.0));
    EXPECT_EQ(Burst->GetVisibility(), EVisibility::HitTestInvisible);
    EXPECT_EQ(Burst->Particles.Num(), 40);
    EXPECT_EQ(Burst->MinParticleSize, 3.0f);
    EXPECT_EQ(Burst->MaxParticleSize, 3.0f);
    EXPECT_EQ(Burst->MinParticleVelocity, 30.0f);
    EXPECT_EQ(Burst->MaxParticleVelocity, 80.0f);
    EXPECT_EQ(Burst->MinParticleLifetime, 0.25f);
    EXPECT_EQ(Burst->MaxParticleLifetime, 1.0f);
    EXPECT_EQ(Burst->FinalOpacity, 1.0f);
    // Its own copy of the arena's particle brush.
    EXPECT_EQ(Burst->ParticleBrush.ImageSize, View->TorpedoBrush.ImageSize);
    for (const FVantirParticle& Particle : Burst->Particles)
    {
        // The speed is worked out again from the vector's components, so rounding may put it a
        // little outside 30 to 80; hence the tolerance.
        const double Speed = Particle.Inertia.Size();
        EXPECT_GE(Speed, 30.0 - 1e-3);
        EXPECT_LE(Speed, 80.0 + 1e-3);
    }

    UpdateEffects(0.5f);
    // 300 + 50 * 0.5 = 325; the burst moves at the scaled inertia, not at the 100 passed in.
    EXPECT_EQ(Burst->GetPosition(), FVector2D(325.0, 200.0));
}

TEST_F(FExplosionsTest, EffectLeavesInTheUpdateInWhichItsLastParticleDies)
{
    const int32 SlotsBefore = NumCanvasSlots();
    SpawnBurst(FVector2D(100.0, 100.0), 0.5f);
    EXPECT_EQ(NumCanvasSlots(), SlotsBefore + 1);
    // Moved before it ages: the last update still moves it.
    UpdateEffects(0.25f);
    ASSERT_EQ(View->Explosions.Items.Num(), 1);
    // The second step brings the age to exactly 0.5, and both numbers are exact in binary. A
    // particle therefore dies on reaching its lifetime, not only on passing it.
    UpdateEffects(0.25f);
    EXPECT_TRUE(View->Explosions.Items.IsEmpty());
    EXPECT_EQ(NumCanvasSlots(), SlotsBefore);

    // Without particles it is shown once and gone at the next update.
    SpawnBurst(FVector2D(100.0, 100.0), 1.0f, 0);
    ASSERT_EQ(View->Explosions.Items.Num(), 1);
    // Far shorter than the lifetime of 1 second passed above, so it is the empty particle list and
    // not age that ends the effect.
    UpdateEffects(0.01f);
    EXPECT_TRUE(View->Explosions.Items.IsEmpty());
}

TEST_F(FExplosionsTest, FinishedBurstsLeaveTheOthersInTheirOrder)
{
    SpawnBurst(FVector2D(100.0, 100.0), 1.0f);
    SpawnBurst(FVector2D(200.0, 100.0), 0.1f);
    SpawnBurst(FVector2D(300.0, 100.0), 1.0f);
    // Copies of the pointers, not references to the elements: once the middle burst has gone the
    // array holds two items, and index 2 no longer exists.
    const TSharedPtr<FExplosion> First = View->Explosions.Items[0];
    const TSharedPtr<FExplosion> Third = View->Explosions.Items[2];

    // Longer than the middle burst's 0.1 seconds and shorter than its neighbours' 1 second.
    UpdateEffects(0.2f);
    ASSERT_EQ(View->Explosions.Items.Num(), 2);
    EXPECT_EQ(View->Explosions.Items[0], First);
    EXPECT_EQ(View->Explosions.Items[1], Third);
}

TEST_F(FExplosionsTest, BurstDriftingPastTheRightEdgeComesBackOnTheLeft)
{
    // The inertia of 200 is halved to 100, so 0.2 seconds carry the burst from 1910 to 1930.
    // Wrapping takes off the width of 1920 and leaves 10, while the unwrapped position keeps 1930.
    SpawnBurst(FVector2D(1910.0, 500.0), 2.0f, 10, FVector2D(200.0, 0.0));
    UpdateEffects(0.2f);
    const TSharedPtr<FExplosion>& Burst = View->Explosions.Items[0];
    EXPECT_NEAR(Burst->UnwrappedNewPosition.X, 1930.0, 1e-3);
    EXPECT_NEAR(Burst->GetPosition().X, 10.0, 1e-3);
}

TEST_F(FExplosionsTest, RemoveAllEmptiesBothContainersAndTheCanvas)
{
    const int32 SlotsBefore = NumCanvasSlots();
    // Emptying containers that are already empty must leave the canvas as it was.
    View->Explosions.RemoveAll(*View);
    View->ShieldExplosions.RemoveAll(*View);
    EXPECT_EQ(NumCanvasSlots(), SlotsBefore);

    SpawnBurst(FVector2D(100.0, 100.0), 1.0f);
    SpawnBurst(FVector2D(200.0, 100.0), 1.0f);
    FVantirLineParticle Record;
    Record.P = FVector2D(0.0, -10.0);
    Record.Length = 8.0f;
    View->ShieldExplosions.Spawn(*View, FVector2D(500.0, 500.0), {Record}, 3.0f, 30.0f, 80.0f, 0.5f, 2.5f,
                                 0.25f, FVector2D(0.0, 0.0));
    // Two bursts and one piece of shield debris, one slot each however many particles they hold.
    ASSERT_EQ(NumCanvasSlots(), SlotsBefore + 3);

    View->Explosions.RemoveAll(*View);
    View->ShieldExplosions.RemoveAll(*View);
    EXPECT_TRUE(View->Explosions.Items.IsEmpty());
    EXPECT_TRUE(View->ShieldExplosions.Items.IsEmpty());
    EXPECT_EQ(NumCanvasSlots(), SlotsBefore);
}

TEST_F(FExplosionsTest, ShieldDebrisHasOneSegmentPerStandingSideShadedByItsHealth)
{
    const TSharedPtr<SVantirPolyShield> Shield =
        SNew(SVantirPolyShield).Size(FVector2D(60.0, 60.0)).NumSides(6).Thickness(3.0f).SpinSpeed(100.0f);
    // Side 1 is damaged but still stands; sides 2 and 4 are down and must leave no segment. The
    // untouched sides count as fully healthy.
    Shield->SetSideHealth(1, 0.25f);
    Shield->SetSideHealth(2, 0.0f);
    Shield->SetSideHealth(4, 0.0f);

    // The same seed is set again before the comparison, so that the test can repeat the draws made
    // while spawning. This works only if the spins are drawn first, side by side in rising order;
    // a further draw in between would shift the expected values after it.
    FMath::RandInit(99);
    View->ShieldExplosions.SpawnFromShields(*View, FVector2D(800.0, 400.0), {Shield}, 3.0f,
                                            FVector2D(60.0, -20.0));
    ASSERT_EQ(View->ShieldExplosions.Items.Num(), 1);
    const TSharedPtr<FShieldExplosion>& Debris = View->ShieldExplosions.Items[0];
    EXPECT_EQ(Debris->Inertia, FVector2D(30.0, -10.0));
    EXPECT_EQ(Debris->GetPosition(), FVector2D(800.0, 400.0));
    EXPECT_EQ(Debris->Thickness, 3.0f);
    EXPECT_EQ(Debris->MinParticleVelocity, 30.0f);
    EXPECT_EQ(Debris->MaxParticleVelocity, 80.0f);
    EXPECT_EQ(Debris->MinParticleLifetime, 0.5f);
    EXPECT_EQ(Debris->MaxParticleLifetime, 2.5f);
    EXPECT_EQ(Debris->FinalOpacity, 0.25f);

    // Records are packed without gaps for fallen sides, so record 2 belongs to side 3 and record 3
    // to side 5.
    const int32 StandingSides[] = {0, 1, 3, 5};
    ASSERT_EQ(Debris->Particles.Num(), 4);
    FMath::RandInit(99);
    for (int32 Index = 0; Index < 4; ++Index)
    {
        const int32 Side = StandingSides[Index];
        SCOPED_TRACE(testing::Message() << "side " << Side);
        FVector2D P1;
        FVector2D P2;
        Shield->GetSideEndpoints(Side, P1, P2);
        const FVantirLineParticle& Record = Debris->Particles[Index];
        const float Health = Side == 1 ? 0.25f : 1.0f;
        EXPECT_EQ(Record.Color, FLinearColor(Health, Health, Health, 1.0f));
        // A segment is held as midpoint, angle and length in the shield's own coordinates; the
        // place on the canvas, (800, 400), belongs to the debris as a whole.
        EXPECT_EQ(Record.P, (P1 + P2) * 0.5);
        EXPECT_EQ(Record.Angle, Vantir::VectorToAngle(P2 - P1));
        EXPECT_EQ(Record.Length, static_cast<float>((P2 - P1).Size()));
        // One side in eight spins in the fast range; the choice is drawn first.
        const bool bFast = FMath::FRand() * 8.0f < 1.0f;
        // Either branch makes one draw, so a side uses two in total and the sequence stays in
        // step. The fast range includes the slow one, so a side chosen as fast can still turn
        // slowly.
        const float Spin = bFast ? FMath::FRandRange(-240.0f, 240.0f) : FMath::FRandRange(-120.0f, 120.0f);
        EXPECT_EQ(Record.Spin, Spin);
    }
}

TEST_F(FExplosionsTest, DebrisOfShieldsWithoutStandingSidesStillStartsAndLeavesAtTheNextUpdate)
{
    const TSharedPtr<SVantirPolyShield> Shield = SNew(SVantirPolyShield).NumSides(3);
    for (int32 Side = 0; Side < 3; ++Side)
    {
        Shield->SetSideHealth(Side, 0.0f);
    }
    View->ShieldExplosions.SpawnFromShields(*View, FVector2D(800.0, 400.0), {Shield}, 3.0f,
                                            FVector2D(0.0, 0.0));
    // The effect is added although it has no segments; the next update then removes it like a
    // burst without particles.
    ASSERT_EQ(View->ShieldExplosions.Items.Num(), 1);
    EXPECT_TRUE(View->ShieldExplosions.Items[0]->Particles.IsEmpty());
    UpdateEffects(0.01f);
    EXPECT_TRUE(View->ShieldExplosions.Items.IsEmpty());
}
} // namespace

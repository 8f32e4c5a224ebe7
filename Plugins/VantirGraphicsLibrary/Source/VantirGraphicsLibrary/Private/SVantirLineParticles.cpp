/*
 * Animates and paints a burst of line segments that fly outward, spin and fade. Construct stores
 * the ranges, SetParticles copies the records in and draws a velocity and a life for each from
 * those ranges, Update ages them and OnPaint draws those still alive. Construct therefore has to
 * come before SetParticles. Angles are in degrees, with 0 pointing up the screen.
 */
#include "SVantirLineParticles.h"

#include "ParticleFade.h"
#include "SegmentPoints.h"
#include "SlateDrawElement.h"
#include "VantirMath.h"

namespace
{
// 30 / 32767 in single precision: the jitter spans -15 to 15 degrees.
constexpr float JitterScale = 0.00091555528f;
constexpr float JitterOffset = 15.0f;
} // namespace

SVantirLineParticles::~SVantirLineParticles() = default;

void SVantirLineParticles::Construct(const FArguments& InArgs)
{
    Size = InArgs._Size.Get();
    MinParticleVelocity = InArgs._MinParticleVelocity.Get();
    MaxParticleVelocity = InArgs._MaxParticleVelocity.Get();
    MinParticleLifetime = InArgs._MinParticleLifetime.Get();
    MaxParticleLifetime = InArgs._MaxParticleLifetime.Get();
    Thickness = InArgs._Thickness.Get();
    FinalOpacity = InArgs._FinalOpacity.Get();
}

void SVantirLineParticles::SetParticles(const TArray<FVantirLineParticle>& Records)
{
    // Reset keeps the allocated memory, so a later burst of the same size or smaller needs no new
    // allocation.
    Particles.Reset();
    Particles.Append(Records.GetData(), Records.Num());
    for (FVantirLineParticle& Particle : Particles)
    {
        // The mask keeps 15 bits, 0 to 32767: a draw of 0 gives -15 degrees and 32767 gives about
        // +15.
        const float Jitter = float(FMath::Rand() & 0x7FFF) * JitterScale - JitterOffset;
        // The heading is the bearing of the segment's own position from the origin, so the pieces
        // spread outward. P = (0, -10) has bearing 0 and flies up, give or take the jitter; P =
        // (0, 0) counts as bearing 90 and flies right.
        const FVector2D Direction = Vantir::AngleToVector2D(Vantir::VectorToAngle(Particle.P) + Jitter);
        const float Speed = FMath::FRandRange(MinParticleVelocity, MaxParticleVelocity);
        Particle.Inertia = Direction * double(Speed);
        const float Life = FMath::FRandRange(MinParticleLifetime, MaxParticleLifetime);
        Particle.Lifetime = Life;
        Particle.LifeRemaining = Life;
    }
}

bool SVantirLineParticles::Update(const float DeltaTime)
{
    bool bAnyAlive = false;
    for (FVantirLineParticle& Particle : Particles)
    {
        Particle.Angle += DeltaTime * Particle.Spin;
        Particle.P += Particle.Inertia * double(DeltaTime);
        Particle.LifeRemaining -= DeltaTime;
        // Expired particles stay in the array and keep moving. The result turns false once none is
        // alive, and is false at once for an empty array.
        bAnyAlive |= Particle.LifeRemaining > 0.0f;
    }
    return bAnyAlive;
}

FVector2D SVantirLineParticles::ComputeDesiredSize(const float LayoutScaleMultiplier) const
{
    (void)LayoutScaleMultiplier;
    return Size;
}

int32 SVantirLineParticles::OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry,
                                    const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
                                    const int32 LayerId, const FWidgetStyle& InWidgetStyle,
                                    const bool bParentEnabled) const
{
    (void)Args;
    (void)MyCullingRect;
    (void)InWidgetStyle;
    (void)bParentEnabled;
    const FPaintGeometry PaintGeometry = AllottedGeometry.ToPaintGeometry();
    for (const FVantirLineParticle& Particle : Particles)
    {
        // The negated test also skips a NaN life.
        if (!(Particle.LifeRemaining > 0.0f))
        {
            continue;
        }
        FLinearColor Color = Particle.Color;
        // Replaces the alpha of the record's colour. With FinalOpacity 0.5 the segment stays
        // opaque until half its life is left, and at a quarter it is 0.25 * 1.0 + 0.5 = 0.75.
        Color.A = Vantir::ParticleFadeAlpha(Particle.LifeRemaining, Particle.Lifetime, FinalOpacity);
        const FVector2D HalfSegment =
            Vantir::AngleToVector2D(Particle.Angle) * double(Particle.Length * 0.5f);
        // P is the segment's midpoint. SegmentPoints returns one shared array that the next pass
        // refills, so no reference to it may be kept across passes.
        FSlateDrawElement::MakeLines(
            OutDrawElements, LayerId, PaintGeometry,
            Vantir::SegmentPoints(FVector2f(Particle.P + HalfSegment), FVector2f(Particle.P - HalfSegment)),
            ESlateDrawEffect::None, Color, true, Thickness);
    }
    return LayerId;
}

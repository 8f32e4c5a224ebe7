/*
 * Animates and paints a burst of brush-textured squares that fly out from the widget's centre and
 * fade. Construct stores the ranges and sizes the pool, and both SetNumParticles and Reset draw
 * new random values for the whole pool, which starts the burst over. Update moves and ages the
 * particles, and OnPaint converts their offsets from the centre into absolute squares.
 */
#include "SVantirParticles.h"

#include "Object.h"
#include "ParticleFade.h"
#include "SlateDrawElement.h"
#include "VantirMath.h"

SVantirParticles::~SVantirParticles() = default;

void SVantirParticles::Construct(const FArguments& InArgs)
{
    Size = InArgs._Size.Get();
    MinParticleSize = InArgs._MinParticleSize.Get();
    MaxParticleSize = InArgs._MaxParticleSize.Get();
    MinParticleVelocity = InArgs._MinParticleVelocity.Get();
    MaxParticleVelocity = InArgs._MaxParticleVelocity.Get();
    MinParticleLifetime = InArgs._MinParticleLifetime.Get();
    MaxParticleLifetime = InArgs._MaxParticleLifetime.Get();
    FinalOpacity = InArgs._FinalOpacity.Get();
    // Has to come last, because it draws random values from the ranges stored above.
    SetNumParticles(InArgs._NumParticles.Get());
}

void SVantirParticles::SetNumParticles(const int32 Count)
{
    // A negative count becomes an empty pool. Particles that were already there are randomized
    // again too, so changing the count restarts the whole burst.
    Particles.SetNum(FMath::Max(Count, 0));
    RandomizeParticles();
}

void SVantirParticles::Reset()
{
    RandomizeParticles();
}

void SVantirParticles::RandomizeParticles()
{
    // Draws per particle, in this order: size, direction (two or more), speed, life.
    for (FVantirParticle& Particle : Particles)
    {
        // The origin stands for the widget's centre, which OnPaint adds.
        Particle.P = FVector2D(0.0, 0.0);
        Particle.Size = FMath::FRandRange(MinParticleSize, MaxParticleSize);
        const FVector2D Direction = Vantir::RandVector2D();
        const float Speed = FMath::FRandRange(MinParticleVelocity, MaxParticleVelocity);
        Particle.Inertia = Direction * double(Speed);
        const float Life = FMath::FRandRange(MinParticleLifetime, MaxParticleLifetime);
        Particle.Lifetime = Life;
        Particle.LifeRemaining = Life;
    }
}

bool SVantirParticles::Update(const float DeltaTime)
{
    bool bAnyAlive = false;
    for (FVantirParticle& Particle : Particles)
    {
        Particle.P += Particle.Inertia * double(DeltaTime);
        Particle.LifeRemaining -= DeltaTime;
        // Life may run below zero; the particle then stays in the pool, unpainted, until the next
        // randomization.
        bAnyAlive |= Particle.LifeRemaining > 0.0f;
    }
    return bAnyAlive;
}

FVector2D SVantirParticles::ComputeDesiredSize(const float LayoutScaleMultiplier) const
{
    (void)LayoutScaleMultiplier;
    return Size;
}

int32 SVantirParticles::OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry,
                                const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
                                const int32 LayerId, const FWidgetStyle& InWidgetStyle,
                                const bool bParentEnabled) const
{
    (void)Args;
    (void)MyCullingRect;
    (void)bParentEnabled;
    // Without a valid brush resource nothing is drawn, though Update goes on ageing the particles.
    if (!IsValid(ParticleBrush.GetResourceObject()))
    {
        return LayerId;
    }

    // The render transform moves the centre; the squares themselves are never turned or sheared.
    const FVector2f AbsolutePosition(AllottedGeometry.GetAbsolutePosition());
    // The absolute size already includes the layout scale, so its half is added as it stands,
    // while particle offsets and sizes still need multiplying by Scale.
    const FVector2f AbsoluteSize(AllottedGeometry.GetAbsoluteSize());
    const FVector2D Center(AbsolutePosition + AbsoluteSize * 0.5f);
    const float Scale = AllottedGeometry.Scale;
    const FLinearColor& Tint = ParticleBrush.TintColor.GetSpecifiedColor();
    const float Opacity = GetRenderOpacity();
    // Only the alpha of the parent's tint is used; its colour does not affect the particles.
    const float InheritedAlpha = InWidgetStyle.GetColorAndOpacityTint().A;

    for (const FVantirParticle& Particle : Particles)
    {
        if (!(Particle.LifeRemaining > 0.0f))
        {
            continue;
        }
        // The particle's position is its square's top-left corner.
        const FVector2f TopLeft(Center + Particle.P * double(Scale) + FVector2D(0.5, 0.5));
        const float Edge = Particle.Size * Scale;
        // Position and edge are already in absolute units, hence the scale of 1. With Scale 2, a
        // particle of size 8 gets an edge of 16, and passing Scale here would apply it twice.
        const FPaintGeometry PaintGeometry(FVector2D(TopLeft), FVector2D(Edge, Edge), 1.0f);

        const float Alpha =
            Vantir::ParticleFadeAlpha(Particle.LifeRemaining, Particle.Lifetime, FinalOpacity);
        // Fade and opacity scale all four channels, not just alpha: a white tint with Opacity 0.5,
        // Alpha 0.5 and InheritedAlpha 1 becomes (0.25, 0.25, 0.25, 0.25).
        const FLinearColor Color(
            Tint.R * Opacity * Alpha * InheritedAlpha, Tint.G * Opacity * Alpha * InheritedAlpha,
            Tint.B * Opacity * Alpha * InheritedAlpha, Tint.A * Opacity * Alpha * InheritedAlpha);
        FSlateDrawElement::MakeBox(OutDrawElements, LayerId, PaintGeometry, &ParticleBrush,
                                   ESlateDrawEffect::None, Color);
    }
    return LayerId;
}

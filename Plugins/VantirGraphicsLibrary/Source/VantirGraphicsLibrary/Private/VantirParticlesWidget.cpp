/*
 * Exposes SVantirParticles as a UMG widget: RebuildWidget makes the Slate widget,
 * SynchronizeProperties copies the properties into it, and ReleaseSlateResources drops the
 * reference.
 */
#include "VantirParticlesWidget.h"

#include "SVantirParticles.h"

UVantirParticlesWidget::UVantirParticlesWidget()
{
    bIsVariable = false;
}

UVantirParticlesWidget::~UVantirParticlesWidget() = default;

void UVantirParticlesWidget::ReleaseSlateResources(const bool bReleaseChildren)
{
    UWidget::ReleaseSlateResources(bReleaseChildren);
    MyParticles.Reset();
}

void UVantirParticlesWidget::SynchronizeProperties()
{
    UWidget::SynchronizeProperties();
    // Null until RebuildWidget has run and again after a release.
    if (!MyParticles)
    {
        return;
    }
    MyParticles->SetSize(Size);
    MyParticles->SetMinParticleSize(MinParticleSize);
    MyParticles->SetMaxParticleSize(MaxParticleSize);
    MyParticles->SetMinParticleVelocity(MinParticleVelocity);
    MyParticles->SetMaxParticleVelocity(MaxParticleVelocity);
    MyParticles->SetMinParticleLifetime(MinParticleLifetime);
    MyParticles->SetMaxParticleLifetime(MaxParticleLifetime);
    // Comes after the ranges because it already restarts the particles with them.
    MyParticles->SetNumParticles(NumParticles);
    MyParticles->SetFinalOpacity(FinalOpacity);
    MyParticles->SetParticleBrush(ParticleBrush);
    // Every synchronization restarts the burst from the centre, even if only the brush changed.
    MyParticles->Reset();
}

TSharedRef<SWidget> UVantirParticlesWidget::RebuildWidget()
{
    MyParticles = SNew(SVantirParticles);
    return MyParticles.ToSharedRef();
}

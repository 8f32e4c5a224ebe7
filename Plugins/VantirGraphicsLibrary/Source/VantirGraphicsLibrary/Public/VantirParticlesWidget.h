#pragma once

#include "CoreMinimal.h"
#include "CoreUObjectMinimal.h"
#include "SlateBrush.h"
#include "Widget.h"

class SVantirParticles;

// Places a particle burst in a widget design. Its settings are not reflected, so a design keeps these
// defaults; the burst is never advanced and stays frozen at its start.
UCLASS()
class UVantirParticlesWidget : public UWidget
{
    GENERATED_BODY()

public:
    UVantirParticlesWidget();
    ~UVantirParticlesWidget() override;

    void ReleaseSlateResources(bool bReleaseChildren) override;
    // Pushes every setting and restarts the burst (its particles are randomised twice).
    void SynchronizeProperties() override;

protected:
    TSharedRef<SWidget> RebuildWidget() override;

    FVector2D Size = FVector2D(64.0, 64.0);
    float MinParticleSize = 3.0f;
    float MaxParticleSize = 3.0f;
    float MinParticleVelocity = 30.0f;
    float MaxParticleVelocity = 80.0f;
    float MinParticleLifetime = 0.25f;
    float MaxParticleLifetime = 1.0f;
    float FinalOpacity = 1.0f;
    int32 NumParticles = 40;
    FSlateBrush ParticleBrush;
    TSharedPtr<SVantirParticles> MyParticles;
};

#pragma once

#include "CoreMinimal.h"
#include "RecyclingAllocator.h"
#include "SLeafWidget.h"
#include "VantirLineParticle.h"

// Line segments flying outward from the widget's origin, each turning at its own spin rate and fading to
// FinalOpacity over its own life.
class SVantirLineParticles : public SLeafWidget
{
public:
    SLATE_BEGIN_ARGS(SVantirLineParticles)
        : _Size(FVector2D(4.0, 4.0)), _MinParticleVelocity(1.0f), _MaxParticleVelocity(10.0f),
          _MinParticleLifetime(0.5f), _MaxParticleLifetime(1.5f), _Thickness(1.0f), _FinalOpacity(1.0f)
    {
        _Clipping = EWidgetClipping::OnDemand;
    }
    SLATE_ATTRIBUTE(FVector2D, Size)
    SLATE_ATTRIBUTE(float, MinParticleVelocity)
    SLATE_ATTRIBUTE(float, MaxParticleVelocity)
    SLATE_ATTRIBUTE(float, MinParticleLifetime)
    SLATE_ATTRIBUTE(float, MaxParticleLifetime)
    SLATE_ATTRIBUTE(float, Thickness)
    SLATE_ATTRIBUTE(float, FinalOpacity)
    SLATE_END_ARGS()

    ~SVantirLineParticles() override;

    void Construct(const FArguments& InArgs);

    // Replaces the segments with a copy of Records and launches each outward through its centre, with a
    // random jitter, speed and life (three draws per record).
    void SetParticles(const TArray<FVantirLineParticle>& Records);
    // Moves, turns and ages every segment, dead ones too; true while any is alive.
    bool Update(float DeltaTime);

    FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
    bool ComputeVolatility() const override { return true; }
    int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect,
                  FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle,
                  bool bParentEnabled) const override;

    // Recycled: every miniboss kill makes a burst of debris.
    TArray<FVantirLineParticle, TRecyclingAllocator<FVantirLineParticle>> Particles;
    FVector2D Size = FVector2D(4.0, 4.0);
    float Thickness = 1.0f;
    float MinParticleVelocity = 1.0f;
    float MaxParticleVelocity = 10.0f;
    float MinParticleLifetime = 0.5f;
    float MaxParticleLifetime = 1.5f;
    float FinalOpacity = 1.0f;
};

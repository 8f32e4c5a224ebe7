#pragma once

#include "CoreMinimal.h"
#include "RecyclingAllocator.h"
#include "SLeafWidget.h"
#include "SlateBrush.h"
#include "VantirParticle.h"

// A burst of brush-drawn squares flying out from the widget's centre in random directions, each fading to
// FinalOpacity over its own random life. The owner advances it with Update until Update reports no particle
// alive.
class SVantirParticles : public SLeafWidget
{
public:
    SLATE_BEGIN_ARGS(SVantirParticles)
        : _Size(FVector2D(4.0, 4.0)), _MinParticleSize(1.0f), _MaxParticleSize(1.0f),
          _MinParticleVelocity(1.0f), _MaxParticleVelocity(10.0f), _MinParticleLifetime(0.5f),
          _MaxParticleLifetime(1.5f), _FinalOpacity(1.0f), _NumParticles(20)
    {
        _Clipping = EWidgetClipping::OnDemand;
    }
    SLATE_ATTRIBUTE(FVector2D, Size)
    SLATE_ATTRIBUTE(float, MinParticleSize)
    SLATE_ATTRIBUTE(float, MaxParticleSize)
    SLATE_ATTRIBUTE(float, MinParticleVelocity)
    SLATE_ATTRIBUTE(float, MaxParticleVelocity)
    SLATE_ATTRIBUTE(float, MinParticleLifetime)
    SLATE_ATTRIBUTE(float, MaxParticleLifetime)
    SLATE_ATTRIBUTE(float, FinalOpacity)
    SLATE_ATTRIBUTE(int32, NumParticles)
    SLATE_END_ARGS()

    ~SVantirParticles() override;

    // Takes the settings and starts a burst of NumParticles.
    void Construct(const FArguments& InArgs);

    void SetSize(const FVector2D& InSize) { Size = InSize; }
    // The ranges take effect at the next SetNumParticles or Reset, the final opacity at the next paint.
    void SetMinParticleSize(const float Value) { MinParticleSize = Value; }
    void SetMaxParticleSize(const float Value) { MaxParticleSize = Value; }
    void SetMinParticleVelocity(const float Value) { MinParticleVelocity = Value; }
    void SetMaxParticleVelocity(const float Value) { MaxParticleVelocity = Value; }
    void SetMinParticleLifetime(const float Value) { MinParticleLifetime = Value; }
    void SetMaxParticleLifetime(const float Value) { MaxParticleLifetime = Value; }
    void SetFinalOpacity(const float Value) { FinalOpacity = Value; }
    // Resizes the burst (a negative count empties it) and restarts every particle from the centre.
    void SetNumParticles(int32 Count);
    void SetParticleBrush(const FSlateBrush& InBrush) { ParticleBrush = InBrush; }
    // Restarts every particle from the centre.
    void Reset();
    // Moves and ages every particle, dead ones too; true while any is alive.
    bool Update(float DeltaTime);

    FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
    bool ComputeVolatility() const override { return true; }
    int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect,
                  FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle,
                  bool bParentEnabled) const override;

    FVector2D Size = FVector2D(4.0, 4.0);
    float MinParticleSize = 1.0f;
    float MaxParticleSize = 1.0f;
    float MinParticleVelocity = 1.0f;
    float MaxParticleVelocity = 10.0f;
    float MinParticleLifetime = 0.5f;
    float MaxParticleLifetime = 1.5f;
    float FinalOpacity = 1.0f;
    // Recycled: a burst is made for every kill.
    TArray<FVantirParticle, TRecyclingAllocator<FVantirParticle>> Particles;
    FSlateBrush ParticleBrush;

private:
    void RandomizeParticles();
};

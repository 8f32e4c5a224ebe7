#pragma once

#include "CoreMinimal.h"
#include "RecyclingAllocator.h"
#include "SpritePlayObject2D.h"

class FPowerup;
class UVantirSpriteWidgetAtlas;

// An enemy that flies to the nearest free power-up and takes it into its hold (the collision pass does the
// taking); with nothing left to take it flies out at the right edge. The container drives it.
class FScavenger : public Vantir::SpritePlayObject2D
{
public:
    // Drops the target reference and the hold.
    ~FScavenger() override;

    // Room every hold is made with: more free power-ups than a few waves' and a scavenger's release leave;
    // only a larger hold grows.
    static constexpr int32 HoldRoom = 32;
    // Recycled storage: every scavenger starts with an empty hold.
    using FHold = TArray<TSharedPtr<FPowerup>, TRecyclingAllocator<TSharedPtr<FPowerup>>>;

    // Hidden power-ups in pick-up order, no longer in the free list; still on the canvas.
    FHold CollectedPowerups;
    // The free power-up it flies to; it does not keep the power-up alive.
    TWeakPtr<FPowerup> Target;

    // An installed, animated scavenger of the given size worth 500; the caller places it.
    static TSharedPtr<FScavenger> Create(UVantirSpriteWidgetAtlas* Atlas, const FVector2D& Size);
};

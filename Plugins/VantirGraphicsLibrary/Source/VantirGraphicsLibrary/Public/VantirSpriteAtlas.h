#pragma once

#include "CoreMinimal.h"
#include "ObjectMacros.h"
#include "SlateBrush.h"

// A sprite sheet: one brush holding a grid of equal cels, the first NumCels of them used, numbered row by row
// from the top-left. The cel sizes are cached by InitCache.
USTRUCT()
struct FVantirSpriteAtlas
{
    GENERATED_BODY()

    // The whole sheet; its ImageSize is the sheet's size in pixels.
    UPROPERTY()
    FSlateBrush AtlasBrush;
    UPROPERTY()
    int32 CelsAcross = 1;
    UPROPERTY()
    int32 CelsDown = 1;
    UPROPERTY()
    int32 NumCels = 1;
    // Cels per second when animated.
    UPROPERTY()
    float FrameRate = 30.0f;

    // Not saved or edited: computed by InitCache.
    FVector2D CelPixelSize = FVector2D(0.0, 0.0);
    FVector2D UVSize = FVector2D(0.0, 0.0);

    void InitCache();

    // The texture rectangle of a cel from the cached UVSize; a valid zero box for a cel that is not in use.
    FBox2D GetUVsForCel(int32 Cel) const;

    FVector2D GetCelPixelSize() const { return CelPixelSize; }
};

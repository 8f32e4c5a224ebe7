#pragma once

#include "CoreMinimal.h"
#include "SLeafWidget.h"
#include "VantirSpriteAtlas.h"

// Draws one cel of its own copy of a sprite sheet at a display size, and steps through the cels in a loop
// when its owner calls Update.
class SVantirSprite : public SLeafWidget
{
public:
    SLATE_BEGIN_ARGS(SVantirSprite) : _Size(FVector2D(16.0, 16.0)) { _Clipping = EWidgetClipping::OnDemand; }
    SLATE_ATTRIBUTE(FVector2D, Size)
    SLATE_END_ARGS()

    ~SVantirSprite() override;

    void Construct(const FArguments& InArgs);

    // Takes a copy of the sheet (its caches recomputed) and restarts the animation at cel 0.
    void SetAtlas(const FVantirSpriteAtlas& InAtlas);
    void SetSize(const FVector2D& InSize) { Size = InSize; }
    // Selects a cel in use; the next Update replaces it with the cel of the current age.
    void SetCurrentCel(int32 Cel);
    // The cel drawn comes from the age before this step, then the age advances and wraps into the loop.
    void Update(float DeltaTime);

    FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
    bool ComputeVolatility() const override { return true; }
    int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect,
                  FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle,
                  bool bParentEnabled) const override;

    // The display size, which is the desired size.
    FVector2D Size = FVector2D(16.0, 16.0);
    // Paint writes the cel's texture region into this copy's brush.
    mutable FVantirSpriteAtlas Atlas;
    // Seconds into the animation loop.
    float CurrentAge = 0.0f;
    int32 CurrentCelIndex = 0;
};

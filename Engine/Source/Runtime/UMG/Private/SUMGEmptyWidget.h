#pragma once

#include "CoreMinimal.h"
#include "SLeafWidget.h"

// The Slate widget of a widget that shows nothing: no size, no drawing. Unlike the shared null widget each
// one is its own, so a widget's settings can be pushed to it.
class SUMGEmptyWidget : public SLeafWidget
{
public:
    SLATE_BEGIN_ARGS(SUMGEmptyWidget) {}
    SLATE_END_ARGS()

    void Construct(const FArguments& InArgs) { (void)InArgs; }

    FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override
    {
        (void)LayoutScaleMultiplier;
        return FVector2D(0.0, 0.0);
    }
    int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect,
                  FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle,
                  bool bParentEnabled) const override
    {
        (void)Args, (void)AllottedGeometry, (void)MyCullingRect, (void)OutDrawElements, (void)InWidgetStyle,
            (void)bParentEnabled;
        return LayerId;
    }
};

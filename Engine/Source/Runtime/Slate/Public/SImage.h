#pragma once

#include "CoreMinimal.h"
#include "SLeafWidget.h"
#include "SlateBrush.h"
#include "SlateColor.h"

// Draws one brush over its whole geometry. The brush is not owned: it must outlive the image or be replaced.
// Desired size: the brush's ImageSize (zero without a brush). The colour is the style tint x ColorAndOpacity
// x the brush tint, its alpha further scaled by the render opacity. A brush whose resource object is flagged
// garbage draws nothing.
class SImage : public SLeafWidget
{
public:
    SLATE_BEGIN_ARGS(SImage) : _Image(nullptr), _ColorAndOpacity(FLinearColor::White) {}
    SLATE_ATTRIBUTE(const FSlateBrush*, Image)
    SLATE_ATTRIBUTE(FSlateColor, ColorAndOpacity)
    SLATE_END_ARGS()

    void Construct(const FArguments& InArgs);

    void SetImage(const TAttribute<const FSlateBrush*>& InImage) { Image = InImage; }
    const FSlateBrush* GetImage() const { return Image.Get(); }
    void SetColorAndOpacity(const TAttribute<FSlateColor>& InColorAndOpacity)
    {
        ColorAndOpacity = InColorAndOpacity;
    }
    void SetColorAndOpacity(const FLinearColor& InColorAndOpacity)
    {
        ColorAndOpacity = FSlateColor(InColorAndOpacity);
    }

    FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
    int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect,
                  FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle,
                  bool bParentEnabled) const override;

private:
    TAttribute<const FSlateBrush*> Image;
    TAttribute<FSlateColor> ColorAndOpacity = FSlateColor(FLinearColor::White);
};

#pragma once

#include "CoreMinimal.h"
#include "SLeafWidget.h"
#include "SlateColor.h"
#include "SlateEnums.h"
#include "SlateFontInfo.h"

// One line of text. Desired size: the installed font measure of the text. The text is drawn at the top of
// the geometry, at its left, centre or right by the justification. Colour: the style tint x ColorAndOpacity
// (whose alpha is the text's opacity), its alpha further scaled by the render opacity.
class STextBlock : public SLeafWidget
{
public:
    SLATE_BEGIN_ARGS(STextBlock)
        : _ColorAndOpacity(FSlateColor::UseForeground()), _Justification(ETextJustify::Left)
    {
    }
    SLATE_ATTRIBUTE(FText, Text)
    SLATE_ATTRIBUTE(FSlateFontInfo, Font)
    SLATE_ATTRIBUTE(FSlateColor, ColorAndOpacity)
    SLATE_ATTRIBUTE(ETextJustify::Type, Justification)
    SLATE_END_ARGS()

    void Construct(const FArguments& InArgs);

    // The text as of the last prepass (a bound text is read once per prepass).
    const FText& GetText() const { return Text; }
    void SetText(const TAttribute<FText>& InText);
    void SetText(const FText& InText);
    const FSlateFontInfo& GetFont() const { return Font; }
    void SetFont(const TAttribute<FSlateFontInfo>& InFont);
    FSlateColor GetColorAndOpacity() const { return ColorAndOpacity.Get(); }
    void SetColorAndOpacity(const TAttribute<FSlateColor>& InColorAndOpacity)
    {
        ColorAndOpacity = InColorAndOpacity;
    }
    ETextJustify::Type GetJustification() const { return Justification.Get(); }
    void SetJustification(const TAttribute<ETextJustify::Type>& InJustification)
    {
        Justification = InJustification;
    }

    FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
    int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect,
                  FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle,
                  bool bParentEnabled) const override;

private:
    // Reads bound attributes and remeasures when the text, the font or the installed measure changed.
    void UpdateText() const;

    TAttribute<FText> BoundText;
    TAttribute<FSlateFontInfo> BoundFont;
    TAttribute<FSlateColor> ColorAndOpacity = FSlateColor::UseForeground();
    TAttribute<ETextJustify::Type> Justification = ETextJustify::Left;

    mutable FText Text;
    mutable FSlateFontInfo Font;
    mutable FVector2D MeasuredSize = FVector2D(0.0, 0.0);
    mutable bool bMeasureStale = true;
    mutable uint32 MeasureGeneration = 0;
};

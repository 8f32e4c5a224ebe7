#pragma once

#include "CoreMinimal.h"

class FWidgetStyle;

enum class ESlateColorStylingMode : uint8
{
    UseColor_Specified,
    // The foreground colour of the style the widget is painted with.
    UseColor_Foreground,
};

// A colour given outright, or the foreground colour of the widget style it is painted with.
struct FSlateColor
{
    FSlateColor() = default;
    FSlateColor(const FLinearColor& InColor) : SpecifiedColor(InColor) {}

    static FSlateColor UseForeground()
    {
        FSlateColor Color;
        Color.ColorUseRule = ESlateColorStylingMode::UseColor_Foreground;
        return Color;
    }

    // The colour given (white when none was).
    const FLinearColor& GetSpecifiedColor() const { return SpecifiedColor; }
    bool IsColorSpecified() const { return ColorUseRule == ESlateColorStylingMode::UseColor_Specified; }
    // The given colour, or the style's foreground colour.
    FLinearColor GetColor(const FWidgetStyle& InWidgetStyle) const;

    bool operator==(const FSlateColor& Other) const
    {
        return ColorUseRule == Other.ColorUseRule && SpecifiedColor == Other.SpecifiedColor;
    }
    bool operator!=(const FSlateColor& Other) const { return !(*this == Other); }

private:
    FLinearColor SpecifiedColor = FLinearColor::White;
    ESlateColorStylingMode ColorUseRule = ESlateColorStylingMode::UseColor_Specified;
};

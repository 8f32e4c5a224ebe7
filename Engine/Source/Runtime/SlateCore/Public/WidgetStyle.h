#pragma once

#include "CoreMinimal.h"

// What a parent hands down to the widgets it paints: a colour-and-opacity tint (its alpha is the inherited
// opacity) and a foreground colour.
class FWidgetStyle
{
public:
    FWidgetStyle() = default;

    FWidgetStyle& BlendColorAndOpacityTint(const FLinearColor& InTint)
    {
        ColorAndOpacityTint *= InTint;
        return *this;
    }
    FWidgetStyle& BlendOpacity(const float InOpacity)
    {
        ColorAndOpacityTint.A *= InOpacity;
        return *this;
    }
    FWidgetStyle& SetColorAndOpacityTint(const FLinearColor& InTint)
    {
        ColorAndOpacityTint = InTint;
        return *this;
    }
    FWidgetStyle& SetForegroundColor(const FLinearColor& InForeground)
    {
        ForegroundColor = InForeground;
        return *this;
    }

    const FLinearColor& GetColorAndOpacityTint() const { return ColorAndOpacityTint; }
    const FLinearColor& GetForegroundColor() const { return ForegroundColor; }

private:
    FLinearColor ColorAndOpacityTint = FLinearColor::White;
    FLinearColor ForegroundColor = FLinearColor::White;
};

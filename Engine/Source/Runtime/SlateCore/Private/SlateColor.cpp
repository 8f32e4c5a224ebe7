/*
 * Uses the specified colour if there is one, else the style's foreground.
 */
#include "SlateColor.h"

#include "WidgetStyle.h"

FLinearColor FSlateColor::GetColor(const FWidgetStyle& InWidgetStyle) const
{
    return IsColorSpecified() ? SpecifiedColor : InWidgetStyle.GetForegroundColor();
}

/*
 * Resolves a brush's tint, which may follow the style's foreground colour.
 */
#include "SlateBrush.h"

#include "WidgetStyle.h"

FLinearColor FSlateBrush::GetTint(const FWidgetStyle& InWidgetStyle) const
{
    return TintColor.GetColor(InWidgetStyle);
}

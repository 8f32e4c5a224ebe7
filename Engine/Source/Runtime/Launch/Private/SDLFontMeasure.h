#pragma once

#include "SlateFontMeasure.h"

class FSDLTextCache;

// The measure of the text the renderer really draws: DejaVu Sans through SDL2_ttf at the field's pixel size.
class FSDLFontMeasure : public FSlateFontMeasure
{
public:
    explicit FSDLFontMeasure(FSDLTextCache& InTextCache) : TextCache(InTextCache) {}

    FVector2D Measure(const FString& Text, const FSlateFontInfo& InFontInfo) const override;
    float GetMaxCharacterHeight(const FSlateFontInfo& InFontInfo) const override;

private:
    FSDLTextCache& TextCache;
};

#pragma once

#include "CoreMinimal.h"
#include "SlateFontInfo.h"

// Measures text for layout. The base class estimates (0.6 em per UTF-16 code unit, a line 1.2 em high, em =
// Size * 4 / 3 pixels); the program installs the measure of the fonts it really draws with.
class FSlateFontMeasure
{
public:
    virtual ~FSlateFontMeasure() = default;

    // The size of one line of Text in pixels; an empty string is 0 wide and one line high.
    virtual FVector2D Measure(const FString& Text, const FSlateFontInfo& InFontInfo) const;
    // The height of a line in the font.
    virtual float GetMaxCharacterHeight(const FSlateFontInfo& InFontInfo) const;

    // The installed measure (the estimate until one is installed).
    static const FSlateFontMeasure& Get();
    // Installs a measure; null brings back the estimate. Widgets remeasure their text after a change.
    static void SetFontMeasure(const TSharedPtr<FSlateFontMeasure>& InMeasure);
    // Changes with every SetFontMeasure, so that widgets can tell when their cached sizes are stale.
    static uint32 GetGeneration();
};

/*
 * Measures text through an installed measure or, without one, by an estimate from font size and
 * character count. Both live in one function-local state, created on first use.
 */
#include "SlateFontMeasure.h"

namespace
{
float EmPixels(const FSlateFontInfo& InFontInfo)
{
    return InFontInfo.Size * (4.f / 3.f);
}

struct FFontMeasureState
{
    TSharedPtr<FSlateFontMeasure> Installed;
    FSlateFontMeasure Estimate;
    uint32 Generation = 1;
};

FFontMeasureState& GetState()
{
    static FFontMeasureState State;
    return State;
}
} // namespace

FVector2D FSlateFontMeasure::Measure(const FString& Text, const FSlateFontInfo& InFontInfo) const
{
    // At size 12 an em is 16 pixels, so five characters measure 5 * 0.6 * 16 = 48 wide and 1.2 *
    // 16 = 19.2 high.
    return FVector2D(Text.Len() * 0.6f * EmPixels(InFontInfo), GetMaxCharacterHeight(InFontInfo));
}

float FSlateFontMeasure::GetMaxCharacterHeight(const FSlateFontInfo& InFontInfo) const
{
    return 1.2f * EmPixels(InFontInfo);
}

const FSlateFontMeasure& FSlateFontMeasure::Get()
{
    const FFontMeasureState& State = GetState();
    return State.Installed ? *State.Installed : State.Estimate;
}

void FSlateFontMeasure::SetFontMeasure(const TSharedPtr<FSlateFontMeasure>& InMeasure)
{
    FFontMeasureState& State = GetState();
    State.Installed = InMeasure;
    // Grows on each call, also when null brings back the estimate, so a caller can notice the
    // change by comparing generations.
    ++State.Generation;
}

uint32 FSlateFontMeasure::GetGeneration()
{
    return GetState().Generation;
}

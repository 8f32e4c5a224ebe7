/*
 * Measures text through the text cache, after turning the font's bold flag into a face and its
 * size into pixels at scale 1.
 */
#include "SDLFontMeasure.h"

#include "SDLTextCache.h"
#include "SlateSDLRenderer.h"

#include <string_view>

namespace
{
ETextFace GetFace(const FSlateFontInfo& FontInfo)
{
    return FontInfo.IsBold() ? ETextFace::Bold : ETextFace::Regular;
}
} // namespace

FVector2D FSDLFontMeasure::Measure(const FString& Text, const FSlateFontInfo& InFontInfo) const
{
    // Empty text still takes up one line's height here, whereas the cache's own Measure would
    // report (0, 0) for it.
    if (Text.Len() == 0)
    {
        return FVector2D(0.0, GetMaxCharacterHeight(InFontInfo));
    }
    int32 Width = 0;
    int32 Height = 0;
    TextCache.Measure(std::u16string_view(*Text, static_cast<size_t>(Text.Len())), GetFace(InFontInfo),
                      FSlateSDLRenderer::GetTextPixelSize(InFontInfo.Size, 1.0f), Width, Height);
    return FVector2D(Width, Height);
}

float FSDLFontMeasure::GetMaxCharacterHeight(const FSlateFontInfo& InFontInfo) const
{
    return static_cast<float>(TextCache.GetLineHeight(
        GetFace(InFontInfo), FSlateSDLRenderer::GetTextPixelSize(InFontInfo.Size, 1.0f)));
}

/*
 * Exercises text measuring and the cache of rendered text textures, using real fonts. Initialize
 * has to succeed before anything is measured or found, so a failure there ends the test. Measure
 * reports a size without a renderer, while Find returns an entry with a texture made for the given
 * renderer. EndFrame marks the passing of frames, by which the cache decides what has gone unused.
 */
#include "SDLTextCache.h"
#include "SoftwareCanvas.h"

#include <gtest/gtest.h>

TEST(SDLTextCache, MeasureGrowsWithTextSizeAndLines)
{
    FSDLTextCache Cache;
    std::string Error;
    ASSERT_TRUE(Cache.Initialize(Error)) << Error;

    int32 ShortWidth = 0, Height = 0;
    Cache.Measure(u"SCORE", ETextFace::Regular, 24, ShortWidth, Height);
    EXPECT_GT(ShortWidth, 40);
    EXPECT_GE(Height, 24);

    int32 LongWidth = 0, LongHeight = 0;
    Cache.Measure(u"SCORE 12345", ETextFace::Regular, 24, LongWidth, LongHeight);
    EXPECT_GT(LongWidth, ShortWidth);
    EXPECT_EQ(LongHeight, Height);

    int32 BigWidth = 0, BigHeight = 0;
    Cache.Measure(u"SCORE", ETextFace::Regular, 48, BigWidth, BigHeight);
    // Doubling the pixel size need not double the width exactly, because glyph metrics are rounded
    // at each size; hence the tolerance of 4.
    EXPECT_NEAR(BigWidth, 2 * ShortWidth, 4);

    int32 BoldWidth = 0, BoldHeight = 0;
    Cache.Measure(u"SCORE", ETextFace::Bold, 24, BoldWidth, BoldHeight);
    EXPECT_GT(BoldWidth, ShortWidth);

    int32 TwoLinesWidth = 0, TwoLinesHeight = 0;
    Cache.Measure(u"SCORE\nSCORE 12345", ETextFace::Regular, 24, TwoLinesWidth, TwoLinesHeight);
    // The width of several lines is that of the widest one, here the second.
    EXPECT_EQ(TwoLinesWidth, LongWidth);
    EXPECT_GT(TwoLinesHeight, Height + 20);

    // Starting from 1 proves that Measure writes the zeros itself rather than leaving its outputs
    // untouched for empty text.
    int32 EmptyWidth = 1, EmptyHeight = 1;
    Cache.Measure(u"", ETextFace::Regular, 24, EmptyWidth, EmptyHeight);
    EXPECT_EQ(EmptyWidth, 0);
    EXPECT_EQ(EmptyHeight, 0);
}

TEST(SDLTextCache, RendersWhiteTextOfTheMeasuredSizeOnceAndKeepsIt)
{
    // Declared before the cache and so destroyed after it: textures belong to their renderer and
    // cannot outlive it.
    FSoftwareCanvas Canvas(16, 16);
    FSDLTextCache Cache;
    std::string Error;
    ASSERT_TRUE(Cache.Initialize(Error)) << Error;

    const FSDLTextCache::FEntry& First = Cache.Find(Canvas.Renderer, u"W\u00e9", ETextFace::Bold, 30);
    ASSERT_NE(First.Texture, nullptr);
    // The pointer is copied out so the comparisons below do not depend on the entry reference
    // staying valid across further Find calls.
    SDL_Texture* const Texture = First.Texture;
    int32 Width = 0, Height = 0;
    Cache.Measure(u"W\u00e9", ETextFace::Bold, 30, Width, Height);
    int TextureWidth = 0, TextureHeight = 0;
    SDL_QueryTexture(Texture, nullptr, nullptr, &TextureWidth, &TextureHeight);
    EXPECT_EQ(TextureWidth, Width);
    EXPECT_EQ(TextureHeight, Height);

    Cache.EndFrame();
    EXPECT_EQ(Cache.Find(Canvas.Renderer, u"W\u00e9", ETextFace::Bold, 30).Texture, Texture);
    // The face is part of what identifies an entry: the same text and size in another face needs
    // its own texture.
    EXPECT_NE(Cache.Find(Canvas.Renderer, u"W\u00e9", ETextFace::Regular, 30).Texture, Texture);
    EXPECT_EQ(Cache.Find(Canvas.Renderer, u"", ETextFace::Regular, 30).Texture, nullptr);
}

TEST(SDLTextCache, TextUnusedForAWhileIsDropped)
{
    FSoftwareCanvas Canvas(16, 16);
    FSDLTextCache Cache;
    std::string Error;
    ASSERT_TRUE(Cache.Initialize(Error)) << Error;
    // Looked up once and never again, while the other text is found in each of the 200 frames; a
    // final count of 1 means this one was dropped.
    Cache.Find(Canvas.Renderer, u"100", ETextFace::Regular, 20);
    for (int Frame = 0; Frame < 200; ++Frame)
    {
        Cache.Find(Canvas.Renderer, u"kept", ETextFace::Regular, 20);
        Cache.EndFrame();
    }
    EXPECT_EQ(Cache.GetCachedCount(), 1);
}

TEST(SDLTextCache, NumbersMeasureExactlyAsTheFontLibraryShapesThem)
{
    FSDLTextCache Cache;
    std::string Error;
    ASSERT_TRUE(Cache.Initialize(Error)) << Error;
    struct FCase
    {
        ETextFace Face;
        int32 PixelSize;
        const char* Font;
    };
    const FCase Cases[] = {{ETextFace::Regular, 37, FSDLTextCache::RegularFontPath()},
                           {ETextFace::Bold, 24, FSDLTextCache::BoldFontPath()},
                           {ETextFace::Regular, 11, FSDLTextCache::RegularFontPath()}};
    // Runs of digits take the measured-by-length path; the longer and mixed ones are shaped as before.
    const char* const Texts[] = {"0",       "1",          "7",           "19",  "4711", "11111",
                                 "9999990", "1234567890", "12345678901", "-25", "12 34"};
    for (const FCase& Case : Cases)
    {
        // A separate font opened from the same file at the same size serves as the reference, so
        // the widths must match to the pixel.
        TTF_Font* const Font = TTF_OpenFont(Case.Font, Case.PixelSize);
        ASSERT_NE(Font, nullptr);
        for (const char* const Text : Texts)
        {
            int Expected = 0, ExpectedHeight = 0;
            ASSERT_EQ(TTF_SizeUTF8(Font, Text, &Expected, &ExpectedHeight), 0);
            // Widening char by char is a valid UTF-16 conversion here because the texts are plain
            // ASCII.
            const std::u16string Wide(Text, Text + std::char_traits<char>::length(Text));
            int32 Width = 0, Height = 0;
            Cache.Measure(Wide, Case.Face, Case.PixelSize, Width, Height);
            EXPECT_EQ(Width, Expected) << Text << " at " << Case.PixelSize;
            // The height is the font's line height, whichever characters the text holds.
            EXPECT_EQ(Height, TTF_FontHeight(Font)) << Text;
        }
        TTF_CloseFont(Font);
    }
}

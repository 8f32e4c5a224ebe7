/*
 * Runs draw elements through the whole rendering path and checks the resulting pixels. Each test
 * fills the fixture's element list with boxes, lines or text in field coordinates, renders it
 * through a letterbox into a software canvas, and samples points inside and outside the expected
 * shapes. The letterbox is passed to Render separately from the canvas, so the two need not agree
 * in size. The text cache is shared between the renderer and the test, which lets the test look up
 * the size of the text that was drawn.
 */
#include "SDLTextCache.h"
#include "SlateSDLRenderer.h"
#include "SoftwareCanvas.h"

#include "DrawElements.h"
#include "Geometry.h"

#include <gtest/gtest.h>

namespace
{
// A default brush leaves the colour to the tint given with each element.
FSlateBrush SolidBrush()
{
    FSlateBrush Brush;
    return Brush;
}

// GoogleTest builds a fresh fixture for each test, so the element list starts empty and the text
// cache starts without entries.
struct SlateSDLRenderer : testing::Test
{
    FSDLTextCache TextCache;
    FSlateWindowElementList Elements;

    void SetUp() override
    {
        std::string Error;
        // A fatal failure in SetUp keeps the test body from running with a cache that has no
        // fonts.
        ASSERT_TRUE(TextCache.Initialize(Error)) << Error;
    }

    static bool IsColor(const SDL_Color Color, const int R, const int G, const int B, const int Tolerance = 2)
    {
        // The 8-bit channels are promoted to int before the subtraction, so a difference below
        // zero does not wrap round. The tolerance absorbs rounding in blending and colour
        // conversion.
        return std::abs(Color.r - R) <= Tolerance && std::abs(Color.g - G) <= Tolerance &&
               std::abs(Color.b - B) <= Tolerance;
    }
};
} // namespace

TEST_F(SlateSDLRenderer, BoxesLinesAndTextLandWhereTheirTransformsPutThem)
{
    // Elements are given the brush's address, so the brush stays in scope until Render has run.
    const FSlateBrush Brush = SolidBrush();
    const FGeometry Root = FGeometry::MakeRoot(FVector2D(1920, 1080));

    // A 200 x 100 red box at (100, 100).
    FSlateDrawElement::MakeBox(Elements, 0, Root.ToPaintGeometry(FVector2D(100, 100), FVector2D(200, 100)),
                               &Brush, ESlateDrawEffect::None, FLinearColor::Red);
    // A 100 x 20 blue box turned 90 degrees about its centre (700, 210): it stands 20 wide and 100 tall.
    const FGeometry Turned =
        Root.MakeChild(FVector2D(650, 200), FVector2D(100, 20),
                       FSlateRenderTransform(FMatrix2x2(0.f, 1.f, -1.f, 0.f)), FVector2D(0.5, 0.5));
    FSlateDrawElement::MakeBox(Elements, 0, Turned.ToPaintGeometry(), &Brush, ESlateDrawEffect::None,
                               FLinearColor::Blue);
    // A green line 8 thick from (100, 500) to (500, 500).
    const TArray<FVector2D> Points = {FVector2D(0, 0), FVector2D(400, 0)};
    FSlateDrawElement::MakeLines(Elements, 0, Root.ToPaintGeometry(FVector2D(100, 500), FVector2D(400, 10)),
                                 Points, ESlateDrawEffect::None, FLinearColor::Green, true, 8.f);
    // White text at (1000, 800).
    FSlateFontInfo Font;
    // The lookup further down must use the same size, 48 at scale 1, to measure the text that was
    // really drawn.
    Font.Size = 48.f;
    FSlateDrawElement::MakeText(Elements, 0, Root.ToPaintGeometry(FVector2D(1000, 800), FVector2D(10, 10)),
                                FString(TEXT("HHHH")), Font, ESlateDrawEffect::None, FLinearColor::White);

    FSoftwareCanvas Canvas(1920, 1080);
    FSlateSDLRenderer Renderer(Canvas.Renderer, TextCache);
    // This fit has scale 1 and no bars, so field coordinates can be read back directly as pixel
    // positions.
    Renderer.Render(Elements, FLetterbox::Fit(1920, 1080));

    EXPECT_TRUE(IsColor(Canvas.At(110, 110), 255, 0, 0));
    EXPECT_TRUE(IsColor(Canvas.At(290, 190), 255, 0, 0));
    EXPECT_TRUE(IsColor(Canvas.At(310, 150), 0, 0, 0));
    EXPECT_TRUE(IsColor(Canvas.At(200, 205), 0, 0, 0));

    // Turned about (700, 210), the box covers x 690 to 710 and y 160 to 260, so the samples at y
    // 165 and 255 are just inside its ends.
    EXPECT_TRUE(IsColor(Canvas.At(700, 210), 0, 0, 255));
    EXPECT_TRUE(IsColor(Canvas.At(700, 165), 0, 0, 255));
    EXPECT_TRUE(IsColor(Canvas.At(700, 255), 0, 0, 255));
    EXPECT_TRUE(IsColor(Canvas.At(660, 210), 0, 0, 0)); // where the unturned box would have been
    EXPECT_TRUE(IsColor(Canvas.At(740, 210), 0, 0, 0));

    // Thickness 8 about y 500 covers y 496 to 504: 503 is still inside and 510 is clear of any
    // soft edge.
    EXPECT_TRUE(IsColor(Canvas.At(300, 500), 0, 255, 0));
    EXPECT_TRUE(IsColor(Canvas.At(300, 503), 0, 255, 0));
    EXPECT_TRUE(IsColor(Canvas.At(300, 510), 0, 0, 0));

    // The text's letters are white somewhere inside the measured box and nothing is drawn outside it.
    const FVector2D TextSize(TextCache
                                 .Find(Canvas.Renderer, u"HHHH", ETextFace::Regular,
                                       FSlateSDLRenderer::GetTextPixelSize(48.f, 1.f))
                                 .Width,
                             0);
    // Row 835 is 35 pixels below the top of the text, low enough to cross the upright strokes of
    // the letters. Pixels are counted rather than sampled at fixed places, because stroke
    // positions depend on the font.
    int32 WhiteInside = 0;
    for (int32 X = 1000; X < 1000 + static_cast<int32>(TextSize.X); ++X)
    {
        WhiteInside += IsColor(Canvas.At(X, 835), 255, 255, 255, 10) ? 1 : 0;
    }
    EXPECT_GT(WhiteInside, 20);
    EXPECT_TRUE(IsColor(Canvas.At(995, 835), 0, 0, 0));
    EXPECT_TRUE(IsColor(Canvas.At(1000 + static_cast<int32>(TextSize.X) + 5, 835), 0, 0, 0));
}

TEST_F(SlateSDLRenderer, HigherLayersDrawOverLowerOnesWhateverTheOrderOfSubmission)
{
    const FSlateBrush Brush = SolidBrush();
    const FGeometry Root = FGeometry::MakeRoot(FVector2D(1920, 1080));
    // Submitted first but on layer 5, so it must still cover the red box on layer 1 that follows.
    FSlateDrawElement::MakeBox(Elements, 5, Root.ToPaintGeometry(FVector2D(0, 0), FVector2D(50, 50)), &Brush,
                               ESlateDrawEffect::None, FLinearColor::Green);
    FSlateDrawElement::MakeBox(Elements, 1, Root.ToPaintGeometry(FVector2D(0, 0), FVector2D(100, 100)),
                               &Brush, ESlateDrawEffect::None, FLinearColor::Red);
    // Half-transparent white over the red: a pink blend.
    FSlateDrawElement::MakeBox(Elements, 1, Root.ToPaintGeometry(FVector2D(60, 60), FVector2D(40, 40)),
                               &Brush, ESlateDrawEffect::None, FLinearColor(1.f, 1.f, 1.f, 0.5f));

    // The canvas is smaller than the output the letterbox is fitted to; the scale stays 1 and the
    // canvas shows the top left 200 x 200 of the field.
    FSoftwareCanvas Canvas(200, 200);
    FSlateSDLRenderer Renderer(Canvas.Renderer, TextCache);
    Renderer.Render(Elements, FLetterbox::Fit(1920, 1080));
    EXPECT_TRUE(IsColor(Canvas.At(25, 25), 0, 255, 0));
    EXPECT_TRUE(IsColor(Canvas.At(75, 25), 255, 0, 0));
    // Half-opaque white leaves red at 255 and lifts green and blue from 0 to 0.5 * 255, about 128.
    // Both boxes are on layer 1, so this also shows that submission order holds within a layer.
    EXPECT_TRUE(IsColor(Canvas.At(80, 80), 255, 128, 128, 3));
    // Solid boxes one after another go out together.
    EXPECT_EQ(Renderer.GetLastDrawCallCount(), 1);
}

TEST_F(SlateSDLRenderer, TheFieldIsLetterboxedIntoTheOutput)
{
    const FSlateBrush Brush = SolidBrush();
    const FGeometry Root = FGeometry::MakeRoot(FVector2D(1920, 1080));
    // Field corners: red at the top left, green at the bottom right.
    FSlateDrawElement::MakeBox(Elements, 0, Root.ToPaintGeometry(FVector2D(0, 0), FVector2D(40, 40)), &Brush,
                               ESlateDrawEffect::None, FLinearColor::Red);
    FSlateDrawElement::MakeBox(Elements, 0, Root.ToPaintGeometry(FVector2D(1880, 1040), FVector2D(40, 40)),
                               &Brush, ESlateDrawEffect::None, FLinearColor::Green);

    // 1000 x 540: scale 0.5 with 20-pixel bars left and right.
    FSoftwareCanvas Canvas(1000, 540);
    FSlateSDLRenderer Renderer(Canvas.Renderer, TextCache);
    Renderer.Render(Elements, FLetterbox::Fit(1000, 540));
    // The field covers x 20 to 980. The 40-unit red box becomes 20 pixels, x 20 to 40, and the
    // green one x 960 to 980, so x 10 and x 990 fall on the bars.
    EXPECT_TRUE(IsColor(Canvas.At(10, 5), 0, 0, 0));
    EXPECT_TRUE(IsColor(Canvas.At(25, 5), 255, 0, 0));
    EXPECT_TRUE(IsColor(Canvas.At(45, 5), 0, 0, 0));
    EXPECT_TRUE(IsColor(Canvas.At(975, 535), 0, 255, 0));
    EXPECT_TRUE(IsColor(Canvas.At(990, 535), 0, 0, 0));
}

/*
 * Checks how a 1920 x 1080 field is scaled evenly into a window and centred between bars, and that
 * window and field coordinates convert back into each other.
 */
#include "Letterbox.h"

#include <gtest/gtest.h>

TEST(Letterbox, FitsTheFieldAndCentresIt)
{
    struct FCase
    {
        float Width, Height, Scale, OffsetX, OffsetY;
    };
    const FCase Cases[] = {
        {1920, 1080, 1.0f, 0, 0},
        {960, 540, 0.5f, 0, 0},
        {1920, 1200, 1.0f, 0, 60},  // bars above and below
        {2560, 1080, 1.0f, 320, 0}, // bars left and right
        {800, 800, 800.0f / 1920.0f, 0, 0.5f * (800 - 1080 * 800.0f / 1920.0f)},
    };
    for (const FCase& Case : Cases)
    {
        const FLetterbox Box = FLetterbox::Fit(Case.Width, Case.Height);
        EXPECT_FLOAT_EQ(Box.Scale, Case.Scale) << Case.Width << "x" << Case.Height;
        EXPECT_FLOAT_EQ(Box.OffsetX, Case.OffsetX);
        EXPECT_FLOAT_EQ(Box.OffsetY, Case.OffsetY);
    }
}

TEST(Letterbox, WindowAndFieldCoordinatesRoundTrip)
{
    // The scale is 1 with bars 320 wide, so the field covers window x 320 to 2240, and window x
    // 100 becomes 100 - 320 = -220.
    const FLetterbox Box = FLetterbox::Fit(2560, 1080);
    EXPECT_FLOAT_EQ(Box.WindowToFieldX(320), 0.0f);
    EXPECT_FLOAT_EQ(Box.WindowToFieldX(2240), 1920.0f);
    EXPECT_FLOAT_EQ(Box.WindowToFieldX(100), -220.0f); // on a bar: outside the field
    EXPECT_FLOAT_EQ(Box.FieldToWindowX(Box.WindowToFieldX(1234)), 1234.0f);
    EXPECT_FLOAT_EQ(Box.FieldToWindowY(Box.WindowToFieldY(777)), 777.0f);
}

TEST(Letterbox, ADegenerateWindowKeepsTheIdentity)
{
    // Scaling to an empty window would give 0, which cannot be inverted; the expected fallback is
    // scale 1 with x unshifted.
    const FLetterbox Box = FLetterbox::Fit(0, 0);
    EXPECT_FLOAT_EQ(Box.Scale, 1.0f);
    EXPECT_FLOAT_EQ(Box.WindowToFieldX(5), 5.0f);
}

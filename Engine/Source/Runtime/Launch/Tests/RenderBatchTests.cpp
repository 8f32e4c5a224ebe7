/*
 * Draws coloured quads and lines through a render batch into a software canvas, then reads single
 * pixels back to see what was covered. The tests share one order of calls: Use selects the
 * renderer and texture (null here, for plain colour), the Add calls queue shapes, and Flush sends
 * them out. Pixels and draw call counts are therefore read after Flush.
 */
#include "RenderBatch.h"
#include "SoftwareCanvas.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
constexpr SDL_Color Red{255, 0, 0, 255};
constexpr SDL_Color Green{0, 255, 0, 255};
} // namespace

TEST(RenderBatch, QuadFollowsItsAffineMap)
{
    FSoftwareCanvas Canvas(100, 100);
    FRenderBatch Batch;
    // A 40 x 20 box turned 90 degrees clockwise about (50, 50): it stands 20 wide and 40 tall.
    FAffine2D Map;
    // The unit square's corner (0, 0) lands on (60, 30), (1, 0) on (60, 70) and (0, 1) on (40,
    // 30), so the quad covers x 40 to 60 and y 30 to 70.
    Map.M00 = 0.0f;
    Map.M01 = -20.0f;
    Map.M10 = 40.0f;
    Map.M11 = 0.0f;
    Map.Tx = 60.0f;
    Map.Ty = 30.0f;
    Batch.Use(Canvas.Renderer, nullptr);
    Batch.AddQuad(Map, 0, 0, 1, 1, Red);
    Batch.Flush(Canvas.Renderer);

    EXPECT_EQ(Canvas.At(50, 50).r, 255);
    EXPECT_EQ(Canvas.At(42, 32).r, 255);
    EXPECT_EQ(Canvas.At(57, 67).r, 255);
    EXPECT_EQ(Canvas.At(50, 25).r, 0); // above: the box is 40 tall from y 30
    EXPECT_EQ(Canvas.At(35, 50).r, 0); // left: only 20 wide from x 40
    EXPECT_EQ(Canvas.At(65, 50).r, 0);
}

TEST(RenderBatch, BoxesOfOneTextureGoOutInOneCall)
{
    FSoftwareCanvas Canvas(64, 64);
    FRenderBatch Batch;
    FAffine2D Map;
    Map.M00 = 8.0f;
    Map.M11 = 8.0f;
    for (int Index = 0; Index < 5; ++Index)
    {
        // The boxes start at x 0, 10, 20, 30 and 40; pixel 44 below lies in the last one, which
        // ends at 48.
        Map.Tx = 10.0f * Index;
        Batch.Use(Canvas.Renderer, nullptr);
        Batch.AddQuad(Map, 0, 0, 1, 1, Green);
    }
    Batch.Flush(Canvas.Renderer);
    EXPECT_EQ(Batch.GetDrawCallCount(), 1);
    EXPECT_EQ(Canvas.At(44, 4).g, 255);
}

TEST(RenderBatch, ThickAntialiasedLineHasASolidCoreAndSoftEdges)
{
    FSoftwareCanvas Canvas(100, 100);
    FRenderBatch Batch;
    Batch.Use(Canvas.Renderer, nullptr);
    // Thickness 6 about y 50 gives a core from y 47 to 53.
    Batch.AddLine(SDL_FPoint{10.0f, 50.0f}, SDL_FPoint{90.0f, 50.0f}, 6.0f, Red, true);
    Batch.Flush(Canvas.Renderer);

    EXPECT_EQ(Canvas.At(50, 50).r, 255);
    EXPECT_EQ(Canvas.At(50, 48).r, 255);
    EXPECT_EQ(Canvas.At(50, 51).r, 255);
    // The pixel just beyond the edge is partly covered by the feather, the next one not at all.
    EXPECT_GT(Canvas.At(50, 53).r, 0);
    EXPECT_LT(Canvas.At(50, 53).r, 255);
    EXPECT_EQ(Canvas.At(50, 56).r, 0);
    EXPECT_EQ(Canvas.At(5, 50).r, 0);
}

TEST(RenderBatch, DiagonalLineCoversItsPath)
{
    FSoftwareCanvas Canvas(100, 100);
    FRenderBatch Batch;
    Batch.Use(Canvas.Renderer, nullptr);
    Batch.AddLine(SDL_FPoint{10.0f, 10.0f}, SDL_FPoint{90.0f, 90.0f}, 3.0f, Green, false);
    Batch.Flush(Canvas.Renderer);
    for (int Step = 15; Step <= 85; Step += 10)
    {
        EXPECT_EQ(Canvas.At(Step, Step).g, 255) << Step;
    }
    // This point is inside the line's bounding box but far from its path.
    EXPECT_EQ(Canvas.At(80, 20).g, 0);
}

TEST(RenderBatch, ZeroLengthLineDrawsNothing)
{
    FSoftwareCanvas Canvas(20, 20);
    FRenderBatch Batch;
    Batch.Use(Canvas.Renderer, nullptr);
    // Equal end points give no direction to widen the line across, so nothing may be queued and
    // Flush must not issue a call.
    Batch.AddLine(SDL_FPoint{10.0f, 10.0f}, SDL_FPoint{10.0f, 10.0f}, 4.0f, Green, true);
    Batch.Flush(Canvas.Renderer);
    EXPECT_EQ(Batch.GetDrawCallCount(), 0);
}

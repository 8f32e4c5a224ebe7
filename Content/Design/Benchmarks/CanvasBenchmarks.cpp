/*
 * Measures how a constraint canvas scales with its number of children, apart from any game. Both
 * benchmarks build the same scene outside the timed loop, then reuse one output container, emptied
 * at the start of each pass so that results do not pile up. One times the arrange step alone, the
 * other the whole window draw.
 */
#include "ArrangedChildren.h"
#include "Geometry.h"
#include "SConstraintCanvas.h"
#include "SImage.h"
#include "SlateBrush.h"
#include "SlateDrawer.h"
#include "SlateWindowElementList.h"

#include <benchmark/benchmark.h>

namespace
{
// A canvas laid out like the game's root: two screens at Z order 10 ahead of N play objects at 0, the
// objects small centred images spread over the field.
class FCanvasScene
{
public:
    explicit FCanvasScene(const int32 NumObjects) : Canvas(SNew(SConstraintCanvas))
    {
        for (int32 Screen = 0; Screen < 2; ++Screen)
        {
            // The screens are added first but carry the higher Z order, so insertion order and Z
            // order disagree.
            Canvas->AddSlot().ZOrder(10.0f).Offset(FMargin(0.f, 0.f, 1920.f, 1080.f))[SNew(SImage)];
        }
        for (int32 Index = 0; Index < NumObjects; ++Index)
        {
            // Index 52 lands at (4, 596). The pair of remainders repeats only after 17,280
            // objects, so even 10,000 objects have distinct positions.
            const float X = float((Index * 37) % 1920);
            const float Y = float((Index * 53) % 1080);
            Canvas->AddSlot()
                .Offset(FMargin(X, Y, 32.f, 32.f))
                .Alignment(FVector2D(0.5, 0.5))[SNew(SImage).Image(&Brush)];
        }
        // The arrange benchmark runs no prepass of its own, so it is done here, once and untimed.
        FSlateDrawer::Prepass(Canvas);
    }

    // Declared before Canvas so that it is destroyed after it: the images are given this brush's
    // address.
    FSlateBrush Brush;
    TSharedRef<SConstraintCanvas> Canvas;
};

void BM_CanvasArrange(benchmark::State& State)
{
    const FCanvasScene Scene(int32(State.range(0)));
    const FGeometry Root = FGeometry::MakeRoot(FVector2D(1920.0, 1080.0));
    FArrangedChildren Arranged;
    for (auto _ : State)
    {
        Arranged.Reset();
        Scene.Canvas->OnArrangeChildren(Root, Arranged);
        benchmark::DoNotOptimize(Arranged);
    }
    // Items are the N objects; the two screens are left out of the rate.
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

void BM_CanvasPaint(benchmark::State& State)
{
    const FCanvasScene Scene(int32(State.range(0)));
    FSlateWindowElementList Elements;
    for (auto _ : State)
    {
        Elements.Reset();
        FSlateDrawer::DrawWindow(Scene.Canvas, FVector2D(1920.0, 1080.0), Elements);
        benchmark::DoNotOptimize(Elements);
    }
    State.SetItemsProcessed(State.iterations() * State.range(0));
}
} // namespace

BENCHMARK(BM_CanvasArrange)->RangeMultiplier(10)->Range(10, 10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CanvasPaint)->RangeMultiplier(10)->Range(10, 10000)->Unit(benchmark::kMicrosecond);

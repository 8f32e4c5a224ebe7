/*
 * Checks that repeated frames cost no heap allocation, first for the program's whole loop and then
 * for the element list, text cache and renderer alone. Both tests let the first frames grow
 * buffers and fill caches, and only then switch on FAllocationCounter.
 */
#include "LaunchProgram.h"
#include "LaunchTestView.h"
#include "SDLTextCache.h"
#include "SlateSDLRenderer.h"
#include "SoftwareCanvas.h"

#include "DrawElements.h"

#include "AllocationCounter.h"

#include <gtest/gtest.h>

TEST(LaunchSteadyFrames, TheLoopAllocatesNothingOnceTheFramesRepeat)
{
    const FScopedLaunchTestStartup Startup;
    // Counts from the start of the 10th tick to the start of the 30th: twenty whole frames of events, ticks,
    // prepass and paint.
    ULaunchTestView::TickHook = [](const int32 TicksBefore)
    {
        if (TicksBefore == 10)
        {
            FAllocationCounter::Start();
        }
        else if (TicksBefore == 30)
        {
            FAllocationCounter::Stop();
        }
    };
    // The hook is given the ticks already done, 0 in the first frame, so it sees 30 only in frame
    // 31; with fewer frames it would never stop the count.
    std::string Arg0 = "Rocks", Arg1 = "--headless", Arg2 = "--frames", Arg3 = "31";
    char* Argv[] = {Arg0.data(), Arg1.data(), Arg2.data(), Arg3.data(), nullptr};
    ASSERT_EQ(RunProgram(4, Argv), 0);
    FAllocationCounter::Stop();
    EXPECT_EQ(FAllocationCounter::Count(), 0);
}

TEST(LaunchSteadyFrames, DrawingTheSameElementsAgainAllocatesNothing)
{
    FSDLTextCache TextCache;
    std::string Error;
    ASSERT_TRUE(TextCache.Initialize(Error)) << Error;
    // A quarter of Root's 1920 x 1080 in each direction, so the shape is the same.
    FSoftwareCanvas Canvas(480, 270);
    FSlateSDLRenderer Renderer(Canvas.Renderer, TextCache);
    FSlateWindowElementList Elements;
    FSlateBrush Brush;
    const FGeometry Root = FGeometry::MakeRoot(FVector2D(1920, 1080));
    const TArray<FVector2D> Points = {FVector2D(0, 0), FVector2D(50, 20), FVector2D(100, 0)};
    FSlateFontInfo Font;
    const FString Text(TEXT("SCORE 1200"));
    // Refills one list with the same 101 elements each time, so the second pass can reuse the
    // storage of the first. Boxes cycle through layers 0, 1 and 2 while the lines go to 1, so
    // elements are not added in layer order.
    const auto Paint = [&]
    {
        Elements.Reset();
        for (int32 Index = 0; Index < 50; ++Index)
        {
            FSlateDrawElement::MakeBox(Elements, Index % 3,
                                       Root.ToPaintGeometry(FVector2D(Index * 30, 100), FVector2D(20, 20)),
                                       &Brush);
            FSlateDrawElement::MakeLines(
                Elements, 1, Root.ToPaintGeometry(FVector2D(Index * 30, 300), FVector2D(1, 1)), Points);
        }
        FSlateDrawElement::MakeText(Elements, 4, Root.ToPaintGeometry(FVector2D(50, 50), FVector2D(1, 1)),
                                    Text, Font);
    };
    // The uncounted pass: storage grows and the text is prepared here. It ends with EndFrame like
    // the counted one, so both are complete frames.
    Paint();
    Renderer.Render(Elements, FLetterbox::Fit(480, 270));
    TextCache.EndFrame();

    // SDL's software renderer allocates inside SDL for each textured batch it rasterises; what is counted
    // here is the renderer's own work.
    FAllocationCounter::Start(false);
    Paint();
    Renderer.Render(Elements, FLetterbox::Fit(480, 270));
    TextCache.EndFrame();
    FAllocationCounter::Stop();
    EXPECT_EQ(FAllocationCounter::Count(), 0);
}

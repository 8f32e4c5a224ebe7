/*
 * Guards the rule that repainting an unchanged widget tree makes no allocations. The test builds
 * one tree that mixes transformed images, text, a focused text box and nested panels, draws it
 * until its buffers have grown, and then counts allocations over three more frames. The checks
 * come after the counter has stopped, so nothing they allocate is counted.
 */
#include "SlateTestHelpers.h"

#include "AllocationCounter.h"

#include <gtest/gtest.h>

TEST(SteadyFrames, RepaintingAnUnchangedTreeAllocatesNothing)
{
    FTestImages Images;
    const TSharedRef<SConstraintCanvas> Canvas = SNew(SConstraintCanvas);
    for (int32 Index = 0; Index < 40; ++Index)
    {
        const TSharedRef<SImage> Image = Images.Make(Index, FVector2D(16, 16));
        Image->SetRenderTransformPivot(FVector2D(0.5, 0.5));
        Image->SetRenderTransform(
            FWidgetTransform(FVector2D(0, 0), FVector2D(1, 1), FVector2D(0, 0), Index * 9.f)
                .ToSlateRenderTransform());
        // The z-orders cycle through 0, 1 and 2, so drawing order differs from insertion order and
        // the sort has work to do.
        Canvas->AddSlot()
            .AutoSize(true)
            .Alignment(FVector2D(0.5, 0.5))
            .ZOrder(static_cast<float>(Index % 3))
            .Offset(FMargin(Index * 40.f, 300.f, 1.f, 1.f))[Image];
    }
    const TSharedRef<SEditableTextBox> Field =
        SNew(SEditableTextBox).Text(FText::FromString(TEXT("A long player name")));
    const TSharedRef<SGridPanel> Grid = SNew(SGridPanel);
    Grid->AddSlot(0, 0).HAlign(HAlign_Right)[SNew(STextBlock).Text(FText::FromString(TEXT("1234567890")))];
    Grid->AddSlot(1, 0).Padding(
        FMargin(30, 0, 0, 0))[SNew(STextBlock).Text(FText::FromString(TEXT("Someone Else")))];
    const TSharedRef<SOverlay> Overlay =
        SNew(SOverlay) + SOverlay::Slot()[Images.Make(100, FVector2D(60, 60))] +
        SOverlay::Slot().HAlign(HAlign_Center).VAlign(VAlign_Center)[Images.Make(101)];
    Canvas->AddSlot().AutoSize(
        true)[SNew(SVerticalBox) + SVerticalBox::Slot().AutoHeight()[Grid] +
              SVerticalBox::Slot().AutoHeight()[Field] + SVerticalBox::Slot().AutoHeight()[Overlay]];
    // With the focus, the text box also paints its cursor.
    ASSERT_TRUE(FSlateApplication::Get().SetKeyboardFocus(Field));

    FSlateWindowElementList List;
    // These draws and the sort below are the warm-up; growth of reused storage belongs here,
    // outside the counted frames.
    Draw(Canvas, List);
    Draw(Canvas, List);
    const int32 NumElements = List.Num();
    List.GetSortedElements();

    FAllocationCounter::Start();
    for (int32 Frame = 0; Frame < 3; ++Frame)
    {
        Draw(Canvas, List);
        List.GetSortedElements();
    }
    FAllocationCounter::Stop();
    FSlateApplication::Get().ClearKeyboardFocus();

    EXPECT_EQ(FAllocationCounter::Count(), 0);
    // An equal count shows that the counted frames still painted the whole tree.
    EXPECT_EQ(List.Num(), NumElements);
}

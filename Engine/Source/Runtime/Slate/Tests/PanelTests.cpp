/*
 * Checks how the box, grid and overlay panels share out space, order their children and remove
 * slots. Each test builds a panel from images whose tint carries a numeric id, paints it with
 * Draw, which empties the list before refilling it, and then looks elements up by id to compare
 * corners and sizes in window space. The image helper owns the brushes and is declared first in
 * each test, so it is destroyed after the widgets that point at them.
 */
#include "SlateTestHelpers.h"

#include <gtest/gtest.h>

TEST(SVerticalBox, StacksAutoSlotsAndGivesFillSlotsTheRest)
{
    FTestImages Images;
    const TSharedRef<SImage> Hidden = Images.Make(3, FVector2D(20, 15));
    Hidden->SetVisibility(EVisibility::Hidden);
    const TSharedRef<SImage> Collapsed = Images.Make(4, FVector2D(20, 500));
    Collapsed->SetVisibility(EVisibility::Collapsed);
    const TSharedRef<SVerticalBox> Box =
        SNew(SVerticalBox) +
        SVerticalBox::Slot()
            .AutoHeight()
            .Padding(FMargin(5, 2, 5, 3))
            .HAlign(HAlign_Center)[Images.Make(1, FVector2D(20, 10))] +
        SVerticalBox::Slot().AutoHeight()[Collapsed] + SVerticalBox::Slot().AutoHeight()[Hidden] +
        SVerticalBox::Slot().FillHeight(1.f)[Images.Make(2, FVector2D(30, 10))];

    FSlateWindowElementList List;
    Draw(Box, List, FVector2D(100, 200));
    // The width is 30 both for image 2 and for image 1 with its padding, 20 + 5 + 5. The fill slot
    // adds its own desired height of 10, although it is stretched when arranged.
    EXPECT_EQ(Box->GetDesiredSize(), FVector2D(30, 10 + 5 + 15 + 10));
    // Stops the test on a wrong count, because the lines below dereference the result of
    // FindElement, which is null for a missing id.
    ASSERT_EQ(List.Num(), 2);
    // Centred in the width inside the padding.
    EXPECT_EQ(TopLeft(*FindElement(List, 1)), FVector2f(40, 2));
    // The padding leaves 90 of the 100 pixels, so the left edge above is 5 + (90 - 20) / 2 = 40.
    EXPECT_EQ(BoxSize(*FindElement(List, 1)), FVector2f(20, 10));
    // The hidden image keeps its 15 pixels; the collapsed one takes none; the fill slot takes what is left.
    EXPECT_EQ(TopLeft(*FindElement(List, 2)), FVector2f(0, 30));
    // The padded slot uses 2 + 10 + 3 = 15 and the hidden image 15 more, so the fill slot starts
    // at 30 and gets 200 - 30 = 170.
    EXPECT_EQ(BoxSize(*FindElement(List, 2)), FVector2f(100, 170));
}

TEST(SHorizontalBox, FillSlotsShareBySize)
{
    FTestImages Images;
    const TSharedRef<SHorizontalBox> Box = SNew(SHorizontalBox);
    Box->AddSlot().AutoWidth()[Images.Make(1, FVector2D(40, 10))];
    Box->AddSlot().FillWidth(1.f)[Images.Make(2)];
    Box->AddSlot().FillWidth(3.f).VAlign(VAlign_Bottom)[Images.Make(3, FVector2D(10, 10))];

    FSlateWindowElementList List;
    Draw(Box, List, FVector2D(440, 50));
    EXPECT_EQ(TopLeft(*FindElement(List, 2)), FVector2f(40, 0));
    // The auto slot takes 40 of 440, and the other 400 are split 1 to 3 into 100 and 300.
    EXPECT_EQ(BoxSize(*FindElement(List, 2)), FVector2f(100, 50));
    // Starts after 40 + 100, and the bottom alignment puts a height of 10 at 50 - 10 = 40.
    EXPECT_EQ(TopLeft(*FindElement(List, 3)), FVector2f(140, 40));
    EXPECT_EQ(BoxSize(*FindElement(List, 3)), FVector2f(300, 10));

    const TSharedRef<SWidget> First = Box->GetSlot(0).GetWidget();
    // The result is the index at which the removed widget sat.
    EXPECT_EQ(Box->RemoveSlot(First), 0);
    EXPECT_EQ(Box->NumSlots(), 2);
}

TEST(SGridPanel, ColumnsAndRowsTakeTheirLargestCell)
{
    FTestImages Images;
    const TSharedRef<SGridPanel> Grid = SNew(SGridPanel);
    // A high-score table: scores right-aligned in column 0, names 30 pixels to their right in column 1.
    Grid->AddSlot(0, 0).HAlign(HAlign_Right)[Images.Make(1, FVector2D(50, 20))];
    Grid->AddSlot(1, 0).Padding(FMargin(30, 0, 0, 0))[Images.Make(2, FVector2D(80, 20))];
    Grid->AddSlot(0, 1).HAlign(HAlign_Right)[Images.Make(3, FVector2D(30, 25))];
    SGridPanel::FSlot* Slot = nullptr;
    // The slot starts in cell (0, 0) and is moved through the exposed pointer, so the position
    // check below proves that layout uses the current cell.
    Grid->AddSlot(0, 0).Expose(Slot)[Images.Make(4, FVector2D(1, 1))];
    Slot->SetRow(1);
    Slot->SetColumn(1);

    FSlateWindowElementList List;
    Draw(Grid, List, FVector2D(1000, 1000));
    // Column 1 is 110 wide because the padding counts towards the cell: 30 + 80.
    EXPECT_EQ(Grid->GetDesiredSize(), FVector2D(50 + 110, 20 + 25));
    EXPECT_EQ(TopLeft(*FindElement(List, 1)), FVector2f(0, 0));
    // Right-aligned in a column of 50, a width of 30 starts at 20.
    EXPECT_EQ(TopLeft(*FindElement(List, 3)), FVector2f(20, 20));
    EXPECT_EQ(BoxSize(*FindElement(List, 3)), FVector2f(30, 25));
    EXPECT_EQ(TopLeft(*FindElement(List, 2)), FVector2f(80, 0));
    EXPECT_EQ(TopLeft(*FindElement(List, 4)), FVector2f(50, 20));

    EXPECT_TRUE(Grid->RemoveSlot(Slot->GetWidget()));
    Grid->ClearChildren();
    EXPECT_EQ(Grid->GetNumWidgets(), 0);
}

TEST(SOverlay, StacksChildrenInZOrderOverOneArea)
{
    FTestImages Images;
    const TSharedRef<SOverlay> Overlay = SNew(SOverlay);
    // A body opened first but joining last, over two shields that fill the area.
    {
        SOverlay::FOverlaySlot* BodySlot = nullptr;
        // The slot joins the overlay when this object goes out of scope, not when AddSlot is
        // called.
        SOverlay::FScopedWidgetSlotArguments Body = Overlay->AddSlot();
        Body.HAlign(HAlign_Center).VAlign(VAlign_Center).Expose(BodySlot)[Images.Make(1, FVector2D(20, 20))];
        // Here the arguments are a temporary that dies at the end of the statement, so the slot
        // joins at once.
        Overlay->AddSlot()[Images.Make(2, FVector2D(60, 60))];
        Overlay->AddSlot()[Images.Make(3, FVector2D(90, 90))];
        // The body is still pending, yet its slot pointer has already been handed out.
        EXPECT_EQ(Overlay->GetNumWidgets(), 2);
        ASSERT_NE(BodySlot, nullptr);
    }
    FSlateWindowElementList List;
    Draw(Overlay, List, FVector2D(90, 90));
    EXPECT_EQ(Overlay->GetDesiredSize(), FVector2D(90, 90));
    // Slots added without a z-order are drawn in the order they joined, which puts the body on
    // top.
    EXPECT_EQ(DrawOrder(List), (TArray<int32>{2, 3, 1}));
    EXPECT_EQ(TopLeft(*FindElement(List, 1)), FVector2f(35, 35));
    EXPECT_EQ(BoxSize(*FindElement(List, 2)), FVector2f(90, 90));

    // An explicit z-order goes below the slots above it.
    Overlay->AddSlot(0).Padding(FMargin(10))[Images.Make(4)];
    Draw(Overlay, List, FVector2D(90, 90));
    EXPECT_EQ(DrawOrder(List), (TArray<int32>{2, 4, 3, 1}));
    EXPECT_EQ(TopLeft(*FindElement(List, 4)), FVector2f(10, 10));
    // The padding takes 10 from each side of the 90 pixel area.
    EXPECT_EQ(BoxSize(*FindElement(List, 4)), FVector2f(70, 70));

    const TSharedRef<SImage> Extra = Images.Make(5);
    // Removing a widget that was never added reports false.
    EXPECT_FALSE(Overlay->RemoveSlot(Extra));
}

/*
 * Checks that settings made on panel objects and their slots arrive in the Slate panels behind
 * them, and that children are added, moved and removed on both sides together. Tests take a
 * panel's Slate widget and compare it with the panel object. Settings made before the build have
 * to be held by the slot object until the build passes them on; later ones go through to the
 * existing Slate slot. The last test measures heap allocations instead: it warms up, reserves
 * room, and then counts while adding and painting images.
 */
#include "AllocationCounter.h"
#include "CanvasPanel.h"
#include "CanvasPanelSlot.h"
#include "GridPanel.h"
#include "GridSlot.h"
#include "HorizontalBox.h"
#include "HorizontalBoxSlot.h"
#include "Image.h"
#include "Package.h"
#include "RecyclingAllocator.h"
#include "SBoxPanel.h"
#include "SGridPanel.h"
#include "SHorizontalBox.h"
#include "SImage.h"
#include "SlateDrawer.h"
#include "SlateWindowElementList.h"
#include "TextBlock.h"
#include "UObjectGlobals.h"
#include "VerticalBox.h"
#include "VerticalBoxSlot.h"

#include <gtest/gtest.h>

namespace
{
UTextBlock* MakeText()
{
    return NewObject<UTextBlock>();
}
} // namespace

TEST(CanvasPanel, SlotSettingsMadeBeforeTheCanvasIsBuiltReachItsSlateSlot)
{
    UCanvasPanel* const Canvas = NewObject<UCanvasPanel>();
    EXPECT_EQ(Canvas->GetCanvasWidget(), nullptr);
    UTextBlock* const Text = MakeText();
    UCanvasPanelSlot* const Slot = Canvas->AddChildToCanvas(Text);
    ASSERT_NE(Slot, nullptr);
    EXPECT_EQ(Text->Slot, Slot);
    EXPECT_EQ(Text->GetParent(), Canvas);
    // No Slate canvas exists yet, so these values can only be kept in the slot object until
    // TakeWidget builds the canvas.
    Slot->SetPosition(FVector2D(100.0, 50.0));
    Slot->SetSize(FVector2D(300.0, 40.0));
    Slot->SetAnchors(FAnchors(0.5f, 0.f));
    Slot->SetAlignment(FVector2D(0.5, 0.0));
    Slot->SetAutoSize(true);
    Slot->SetZOrder(3);

    Canvas->TakeWidget();
    const TSharedPtr<SConstraintCanvas> Slate = Canvas->GetCanvasWidget();
    ASSERT_NE(Slate, nullptr);
    ASSERT_EQ(Slate->NumSlots(), 1);
    const SConstraintCanvas::FSlot& SlateSlot = Slate->GetSlot(0);
    EXPECT_EQ(SlateSlot.GetWidget(), Text->GetCachedWidget().ToSharedRef());
    // One margin carries both settings: left and top are the position (100, 50), right and bottom
    // are the size (300, 40).
    EXPECT_EQ(SlateSlot.GetOffset(), FMargin(100.f, 50.f, 300.f, 40.f));
    EXPECT_EQ(SlateSlot.GetAnchors(), FAnchors(0.5f, 0.f));
    EXPECT_EQ(SlateSlot.GetAlignment(), FVector2D(0.5, 0.0));
    EXPECT_TRUE(SlateSlot.GetAutoSize());
    EXPECT_FLOAT_EQ(SlateSlot.GetZOrder(), 3.f);

    // A child added to the built canvas joins the Slate canvas at once.
    Canvas->AddChildToCanvas(MakeText())->SetPosition(FVector2D(7.0, 8.0));
    // Slate was fetched before this child was added, so a count of 2 also shows that the canvas
    // was extended in place and not replaced.
    ASSERT_EQ(Slate->NumSlots(), 2);
    EXPECT_EQ(Slate->GetSlot(1).GetOffset().Left, 7.f);
}

TEST(GridPanel, RowColumnPaddingAndAlignmentReachTheSlateGrid)
{
    UGridPanel* const Grid = NewObject<UGridPanel>();
    // The arguments are row 2, then column 1.
    UGridSlot* const Before = Grid->AddChildToGrid(MakeText(), 2, 1);
    ASSERT_NE(Before, nullptr);
    EXPECT_EQ(Before->GetRow(), 2);
    EXPECT_EQ(Before->GetColumn(), 1);

    const TSharedRef<SGridPanel> Slate = StaticCastSharedRef<SGridPanel>(Grid->TakeWidget());
    // Set on a slot of the built grid, the way a grid of rows is filled at run time.
    UGridSlot* const After = Grid->AddChildToGrid(MakeText());
    After->SetHorizontalAlignment(HAlign_Right);
    After->SetPadding(FMargin(30.f, 0.f, 0.f, 0.f));
    After->SetRow(4);
    After->SetColumn(1);
    // A negative row is clamped to 0. The checks below expect 0 from the slot object and from
    // Slate alike, with the column still 1.
    Before->SetRow(-3);

    ASSERT_EQ(Slate->GetNumWidgets(), 2);
    EXPECT_EQ(Slate->GetSlot(0).GetRow(), 0);
    EXPECT_EQ(Before->GetRow(), 0);
    EXPECT_EQ(Slate->GetSlot(0).GetColumn(), 1);
    const SGridPanel::FSlot& Cell = Slate->GetSlot(1);
    EXPECT_EQ(Cell.GetRow(), 4);
    EXPECT_EQ(Cell.GetColumn(), 1);
    EXPECT_EQ(Cell.GetPadding(), FMargin(30.f, 0.f, 0.f, 0.f));
    EXPECT_EQ(Cell.GetHorizontalAlignment(), HAlign_Right);
    // Vertical alignment is not set in this test, so Fill is the slot's default.
    EXPECT_EQ(Cell.GetVerticalAlignment(), VAlign_Fill);
}

TEST(PanelWidget, ClearChildrenEmptiesThePanelAndItsSlatePanel)
{
    UHorizontalBox* const Box = NewObject<UHorizontalBox>();
    UTextBlock* const Children[] = {MakeText(), MakeText(), MakeText()};
    for (UTextBlock* const Child : Children)
    {
        Box->AddChildToHorizontalBox(Child);
    }
    const TSharedRef<SHorizontalBox> Slate = StaticCastSharedRef<SHorizontalBox>(Box->TakeWidget());
    ASSERT_EQ(Slate->NumSlots(), 3);
    EXPECT_EQ(Box->GetChildAt(1), Children[1]);
    EXPECT_EQ(Box->GetChildIndex(Children[2]), 2);

    Box->ClearChildren();
    EXPECT_EQ(Box->GetChildrenCount(), 0);
    EXPECT_FALSE(Box->HasAnyChildren());
    EXPECT_EQ(Box->GetChildAt(0), nullptr);
    EXPECT_EQ(Slate->NumSlots(), 0);
    for (UTextBlock* const Child : Children)
    {
        // Slot and parent have to be cleared together: a child that still named its old panel
        // would look as if it were placed.
        EXPECT_EQ(Child->Slot, nullptr);
        EXPECT_EQ(Child->GetParent(), nullptr);
        // Its Slate widget went with the slot; a new panel builds it again.
        EXPECT_EQ(Child->GetCachedWidget(), nullptr);
    }
    // Index 0 is out of range on an empty panel, which is reported as false.
    EXPECT_FALSE(Box->RemoveChildAt(0));

    // The panel takes children again, and a removed child can go elsewhere.
    Box->AddChildToHorizontalBox(Children[0]);
    EXPECT_EQ(Slate->NumSlots(), 1);
    EXPECT_EQ(Slate->GetSlot(0).GetWidget(), Children[0]->GetCachedWidget().ToSharedRef());
}

TEST(PanelWidget, RemoveChildAtTakesOneChildOffAndAddingMovesAChildBetweenPanels)
{
    UVerticalBox* const First = NewObject<UVerticalBox>();
    UVerticalBox* const Second = NewObject<UVerticalBox>();
    UTextBlock* const A = MakeText();
    UTextBlock* const B = MakeText();
    First->AddChildToVerticalBox(A);
    First->AddChildToVerticalBox(B)->SetPadding(FMargin(4.f));
    const TSharedRef<SVerticalBox> FirstSlate = StaticCastSharedRef<SVerticalBox>(First->TakeWidget());

    // With two children the valid indices are 0 and 1, so 2 and -1 are refused and nothing is
    // removed.
    EXPECT_FALSE(First->RemoveChildAt(2));
    EXPECT_FALSE(First->RemoveChildAt(-1));
    // The count is 2, so this removes index 1, which is B, and leaves A at index 0.
    EXPECT_TRUE(First->RemoveChildAt(First->GetChildrenCount() - 1));
    EXPECT_EQ(First->GetChildrenCount(), 1);
    EXPECT_EQ(FirstSlate->NumSlots(), 1);
    EXPECT_EQ(First->GetChildAt(0), A);

    // A still sits in First here. Adding it to Second takes it off First, from the panel object as
    // well as from its built Slate box, so a child never has two parents.
    UVerticalBoxSlot* const Moved = Second->AddChildToVerticalBox(A);
    ASSERT_NE(Moved, nullptr);
    EXPECT_EQ(First->GetChildrenCount(), 0);
    EXPECT_EQ(FirstSlate->NumSlots(), 0);
    EXPECT_EQ(A->GetParent(), Second);
    // Box slots size their child automatically unless told otherwise.
    EXPECT_EQ(Moved->GetSize().SizeRule, ESlateSizeRule::Automatic);
    // A null child yields no slot, so callers that chain on the result need a child that is not
    // null.
    EXPECT_EQ(Second->AddChild(nullptr), nullptr);
}

TEST(HorizontalBox, ChildrenWithinTheReservedRoomAreAddedAndPaintedWithoutAllocating)
{
    // The zero count below depends on reserved blocks being handed out again, so the test is
    // skipped in builds that do not recycle them.
    if (!FRecycledBlocks::Recycles())
    {
        GTEST_SKIP() << "this build hands every block back to the heap";
    }
    constexpr int32 NumChildren = 10;
    UHorizontalBox* const Box = NewObject<UHorizontalBox>();
    // Asked before the box is built: the build makes the room on the Slate box.
    Box->ReserveChildren(NumChildren);
    const TSharedRef<SWidget> Built = Box->TakeWidget();
    // A first child and paint make what any first use of the classes makes (their names among it).
    Box->AddChildToHorizontalBox(NewObject<UImage>());
    FSlateWindowElementList Elements;
    // Room for 4 * 10 = 40 elements, made before counting starts so that the list need not grow
    // during the measured paint.
    Elements.Reserve(4 * NumChildren);
    FSlateDrawer::Prepass(Built);
    FSlateDrawer::Paint(Built, FVector2D(1920.0, 1080.0), Elements, 0);
    // The images belong to the transient package.
    ReserveObjects<UImage>(NumChildren);
    ReserveObjects<UHorizontalBoxSlot>(NumChildren);
    // Twice the number of children, because a child brings two objects: the image and its slot.
    // For ten children that is 20 registry entries.
    FUObjectRegistry::ReserveObjects(2 * NumChildren);
    ReserveShared<SImage>(NumChildren);
    ReserveShared<SBoxPanel::FSlot>(NumChildren);
    GetTransientPackage()->ReserveOwnedObjects(NumChildren);

    // Only the adding, prepass and paint lie between Start and Stop. The expectations come after
    // Stop, so that nothing they allocate is counted.
    FAllocationCounter::Start();
    // The warm-up child is already in the box, so the loop adds nine and stops at ten, within the
    // room reserved.
    while (Box->GetChildrenCount() < NumChildren)
    {
        Box->AddChildToHorizontalBox(NewObject<UImage>());
    }
    FSlateDrawer::Prepass(Built);
    FSlateDrawer::Paint(Built, FVector2D(1920.0, 1080.0), Elements, 0);
    FAllocationCounter::Stop();
    EXPECT_EQ(FAllocationCounter::Count(), 0);
    EXPECT_EQ(Box->GetChildrenCount(), NumChildren);
}

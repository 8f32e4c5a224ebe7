/*
 * Builds small canvases, draws them into an element list and checks the boxes, layers and order
 * that come out, along with slot lifetime and desired size. Each test gets its own fixture with an
 * empty canvas, fills it, calls Draw and then looks elements up by position or by image id. A slot
 * reaches the canvas only when the AddSlot object is destroyed, and a change shows only after the
 * next Draw, so statement order matters. Expected positions under stretched or edge anchors count
 * on a 1920 x 1080 canvas.
 */
#include "SlateTestHelpers.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace
{
class FCanvasTest : public ::testing::Test
{
protected:
    // Members are destroyed in reverse order, so this outlives the canvas and the list. An SImage
    // does not own its brush, which has to outlive it.
    FTestImages Images;
    TSharedRef<SConstraintCanvas> Canvas = SNew(SConstraintCanvas);
    // Reused by successive draws; expectations after a second Draw count on it holding that
    // frame's elements alone.
    FSlateWindowElementList List;
};
} // namespace

TEST_F(FCanvasTest, NewSlotIsAOneByOneBoxAtTheTopLeft)
{
    SConstraintCanvas::FSlot* Slot = nullptr;
    // The temporary from AddSlot dies at the semicolon, so the slot has joined before the checks
    // run. Slot is a borrowed pointer, good only while the canvas keeps the slot.
    Canvas->AddSlot().Expose(Slot)[Images.Make(1, FVector2D(40, 20))];
    ASSERT_NE(Slot, nullptr);
    EXPECT_EQ(Slot->GetOffset(), FMargin(0, 0, 1, 1));
    EXPECT_EQ(Slot->GetAnchors(), FAnchors(0, 0, 0, 0));
    EXPECT_EQ(Slot->GetAlignment(), FVector2D(0, 0));
    EXPECT_FALSE(Slot->GetAutoSize());
    EXPECT_EQ(Slot->GetZOrder(), 0.f);

    Draw(Canvas, List);
    ASSERT_EQ(List.Num(), 1);
    EXPECT_EQ(TopLeft(List.GetElement(0)), FVector2f(0, 0));
    // The image's 40 x 20 is ignored: without auto size the offset's Right and Bottom, 1 and 1,
    // are the size.
    EXPECT_EQ(BoxSize(List.GetElement(0)), FVector2f(1, 1));
}

TEST_F(FCanvasTest, AutoSizedCentredChildSitsOnItsOffset)
{
    SConstraintCanvas::FSlot* Slot = nullptr;
    Canvas->AddSlot()
        .AutoSize(true)
        .Alignment(FVector2D(0.5, 0.5))
        .Expose(Slot)[Images.Make(1, FVector2D(40, 20))];
    // The offset's right and bottom only record a size while the slot is auto-sized.
    Slot->SetOffset(FMargin(300.5f, 200.f, 64.f, 64.f));
    Draw(Canvas, List);
    const FSlateDrawElement& Box = List.GetElement(0);
    // The unit square's middle maps to the box's middle. The top-left corner is (300.5 - 0.5 x 40,
    // 200 - 0.5 x 20) = (280.5, 190), and half the size brings it back to the offset.
    EXPECT_EQ(Box.GetUnitToWindowTransform().TransformPoint(FVector2f(0.5f, 0.5f)), FVector2f(300.5f, 200.f));
    EXPECT_EQ(BoxSize(Box), FVector2f(40, 20));

    // Without auto size the recorded size is the drawn one.
    Slot->SetAutoSize(false);
    Draw(Canvas, List);
    // 300.5 - 0.5 x 64 = 268.5 and 200 - 0.5 x 64 = 168.
    EXPECT_EQ(TopLeft(List.GetElement(0)), FVector2f(268.5f, 168.f));
    EXPECT_EQ(BoxSize(List.GetElement(0)), FVector2f(64, 64));
}

TEST_F(FCanvasTest, RenderTransformTurnsTheChildAboutItsCentre)
{
    const TSharedRef<SImage> Image = Images.Make(1, FVector2D(40, 20));
    Image->SetRenderTransformPivot(FVector2D(0.5, 0.5));
    Image->SetRenderTransform(
        FWidgetTransform(FVector2D(0, 0), FVector2D(1, 1), FVector2D(0, 0), 90.f).ToSlateRenderTransform());
    Canvas->AddSlot().AutoSize(true).Alignment(FVector2D(0.5, 0.5)).Offset(FMargin(300, 200, 1, 1))[Image];
    Draw(Canvas, List);

    const FSlateRenderTransform UnitToWindow = List.GetElement(0).GetUnitToWindowTransform();
    const FVector2f Centre = UnitToWindow.TransformPoint(FVector2f(0.5f, 0.5f));
    const FVector2f Corner = UnitToWindow.TransformPoint(FVector2f(0.f, 0.f));
    // The turn goes through floating-point sine and cosine, so these checks allow a small
    // tolerance.
    EXPECT_NEAR(Centre.X, 300.f, 1e-3f);
    EXPECT_NEAR(Centre.Y, 200.f, 1e-3f);
    // A quarter turn clockwise: the top-left corner (-20, -10) from the centre goes to (10, -20).
    EXPECT_NEAR(Corner.X, 310.f, 1e-3f);
    EXPECT_NEAR(Corner.Y, 180.f, 1e-3f);
}

TEST_F(FCanvasTest, LaterChildrenAndHigherZOrdersDrawOnTop)
{
    SConstraintCanvas::FSlot* First = nullptr;
    Canvas->AddSlot().Expose(First)[Images.Make(1)];
    Canvas->AddSlot()[Images.Make(2)];
    Canvas->AddSlot()[Images.Make(3)];
    Draw(Canvas, List);
    EXPECT_EQ(DrawOrder(List), (TArray<int32>{1, 2, 3}));
    // Equal Z orders still get separate, rising layers, not merely a later place in the list.
    EXPECT_LT(FindElement(List, 1)->GetLayer(), FindElement(List, 2)->GetLayer());

    // The change is made on the slot, not the canvas, yet it must discard the paint order kept
    // from the first draw.
    First->SetZOrder(1.f);
    Draw(Canvas, List);
    EXPECT_EQ(DrawOrder(List), (TArray<int32>{2, 3, 1}));
}

// The paint order is kept between frames: every change between two draws must show in the next one.
TEST_F(FCanvasTest, PaintOrderFollowsSlotsJoiningLeavingAndChangingZOrder)
{
    std::map<int32, TSharedRef<SImage>> Widgets;
    // Raw pointers that dangle once their slot is removed, so a step must not set the Z order of
    // an id that an earlier step took out.
    std::map<int32, SConstraintCanvas::FSlot*> Slots;
    const auto Add = [&](const int32 Id, const float ZOrder)
    {
        const TSharedRef<SImage> Image = Images.Make(Id);
        Widgets.insert_or_assign(Id, Image);
        Canvas->AddSlot().ZOrder(ZOrder).Expose(Slots[Id])[Image];
    };
    const auto Remove = [&](const int32 Id) { Canvas->RemoveSlot(Widgets.at(Id)); };
    const auto SetZOrder = [&](const int32 Id, const float ZOrder) { Slots.at(Id)->SetZOrder(ZOrder); };

    // Two screens over the play objects, added before them, as the game's root canvas holds them.
    const struct
    {
        // Steps build on each other and cannot be reordered. Removing 3 shifts the child indexes
        // of 4 and 5 down, so a kept order must be renumbered. When 4 moves to 10 it lands after
        // 2, which has the same Z order but an earlier child index; -0 compares equal to 0, so 6
        // stays put.
        std::function<void()> Change;
        TArray<int32> Expected;
    } Steps[] = {
        {[&] { Add(1, 10.f), Add(2, 10.f), Add(3, 0.f); }, {3, 1, 2}},
        {[&] { Add(4, 0.f); }, {3, 4, 1, 2}},
        {[&] { Add(5, 5.f); }, {3, 4, 5, 1, 2}},
        {[&] { Remove(3); }, {4, 5, 1, 2}},
        {[&] { Add(6, 0.f); }, {4, 6, 5, 1, 2}},
        {[&] { SetZOrder(1, -1.f); }, {1, 4, 6, 5, 2}},
        {[&] { SetZOrder(4, 10.f), SetZOrder(6, -0.f); }, {1, 6, 5, 2, 4}},
        {[&] { Remove(1), Add(7, 10.f), Remove(5); }, {6, 2, 4, 7}},
        {[&] { Canvas->ClearChildren(), Add(8, 3.f), Add(9, 1.f); }, {9, 8}},
    };
    for (const auto& Step : Steps)
    {
        Step.Change();
        Draw(Canvas, List);
        EXPECT_EQ(DrawOrder(List), Step.Expected);
    }
}

TEST_F(FCanvasTest, SlotJoinsWhenItsArgumentsGoOutOfScope)
{
    TWeakPtr<SConstraintCanvas::FSlot> Weak;
    {
        // Held in a named variable, so the slot joins at the closing brace rather than at the end
        // of the statement.
        SConstraintCanvas::FScopedWidgetSlotArguments Arguments = Canvas->AddSlot();
        Arguments.Expose(Weak).AutoSize(true)[Images.Make(1)];
        EXPECT_EQ(Canvas->NumSlots(), 0);
        EXPECT_TRUE(Weak.IsValid());
    }
    EXPECT_EQ(Canvas->NumSlots(), 1);
    // The canvas holds the very slot that was configured, not a copy.
    EXPECT_EQ(Weak.Pin().Get(), &Canvas->GetSlot(0));
    EXPECT_TRUE(Canvas->GetSlot(0).GetAutoSize());
}

TEST_F(FCanvasTest, RemoveSlotDestroysTheSlotAndReleasesTheWidget)
{
    TWeakPtr<SConstraintCanvas::FSlot> WeakSlot;
    TWeakPtr<SImage> WeakImage;
    Canvas->AddSlot()[Images.Make(1)];
    {
        const TSharedRef<SImage> Image = Images.Make(2);
        WeakImage = Image;
        Canvas->AddSlot().Expose(WeakSlot)[Image];
        // Drawing first gives the canvas and the list a chance to hold on to the widget, which the
        // checks after removal would reveal.
        Draw(Canvas, List);
        EXPECT_EQ(Image->GetParentWidgetPtr(), &Canvas.Get());

        EXPECT_EQ(Canvas->RemoveSlot(Image), 1);
        EXPECT_FALSE(WeakSlot.IsValid());
        EXPECT_EQ(Image->GetParentWidgetPtr(), nullptr);
        EXPECT_EQ(Canvas->RemoveSlot(Image), INDEX_NONE);
    }
    // Neither the canvas nor its last paint keeps the widget alive.
    EXPECT_FALSE(WeakImage.IsValid());
    EXPECT_EQ(Canvas->NumSlots(), 1);

    Canvas->ClearChildren();
    EXPECT_EQ(Canvas->NumSlots(), 0);
}

TEST_F(FCanvasTest, StretchedAnchorsSpanTheCanvasInsideTheOffsets)
{
    // On a stretched axis Right and Bottom are insets, not a size: 1920 - 10 - 30 = 1880 and 1080
    // - 20 - 40 = 1020.
    Canvas->AddSlot().Anchors(FAnchors(0, 0, 1, 1)).Offset(FMargin(10, 20, 30, 40))[Images.Make(1)];
    // The anchor point is (1920, 540), so left is 1920 - 5 - 1 x 50 = 1865 and top is 540 + 0 -
    // 0.5 x 10 = 535.
    Canvas->AddSlot()
        .Anchors(FAnchors(1, 0.5f))
        .Offset(FMargin(-5, 0, 50, 10))
        .Alignment(FVector2D(1, 0.5))[Images.Make(2)];
    Draw(Canvas, List);
    EXPECT_EQ(TopLeft(*FindElement(List, 1)), FVector2f(10, 20));
    EXPECT_EQ(BoxSize(*FindElement(List, 1)), FVector2f(1880, 1020));
    // Anchored to the right edge's middle: right edge 5 px in from it, centred vertically.
    EXPECT_EQ(TopLeft(*FindElement(List, 2)), FVector2f(1865, 535));
}

TEST_F(FCanvasTest, CollapsedChildrenAreLeftOutAndPanelOpacityReachesChildren)
{
    const TSharedRef<SImage> Collapsed = Images.Make(1);
    Collapsed->SetVisibility(EVisibility::Collapsed);
    Canvas->AddSlot()[Collapsed];
    Canvas->AddSlot()[Images.Make(2)];
    Canvas->SetRenderOpacity(0.5f);
    Draw(Canvas, List);
    ASSERT_EQ(List.Num(), 1);
    EXPECT_EQ(List.GetElement(0).GetTint().A, 0.5f);
}

// The prepass measures each child right after prepassing it: an auto-sized child's new size counts in the
// same frame, collapsed children not at all, stretched axes by their insets.
TEST_F(FCanvasTest, PrepassSizesTheCanvasByItsChildrenOfThisFrame)
{
    const TSharedRef<SImage> Growing = Images.Make(1, FVector2D(40, 20));
    Canvas->AddSlot().AutoSize(true).Offset(FMargin(100, 50, 1, 1))[Growing];
    const TSharedRef<SImage> Collapsed = Images.Make(2);
    Collapsed->SetVisibility(EVisibility::Collapsed);
    Canvas->AddSlot().Offset(FMargin(900, 900, 100, 100))[Collapsed];
    Canvas->AddSlot().Anchors(FAnchors(0, 0, 1, 1)).Offset(FMargin(10, 20, 30, 40))[Images.Make(3)];

    Draw(Canvas, List);
    // The growing child reaches (100 + 40, 50 + 20). The stretched one needs only its insets, (10
    // + 30, 20 + 40) = (40, 60), and the collapsed one would have forced 1000 x 1000.
    EXPECT_EQ(Canvas->GetDesiredSize(), FVector2D(140, 70));

    FSlateBrush Larger;
    Larger.ImageSize = FVector2D(400, 300);
    // The image keeps a bare pointer to this local brush, so it may be drawn only while the brush
    // is in scope.
    Growing->SetImage(&Larger);
    Draw(Canvas, List);
    EXPECT_EQ(Canvas->GetDesiredSize(), FVector2D(500, 350));
    // The prepass and ComputeDesiredSize are separate entry points and must agree on the result.
    EXPECT_EQ(Canvas->GetDesiredSize(), Canvas->ComputeDesiredSize(1.f));
}

// Painting places the children where arranging does, and a child panel's layers all stay below the next
// child's.
TEST_F(FCanvasTest, PaintDrawsTheArrangedChildrenOnRisingLayers)
{
    const TSharedRef<SConstraintCanvas> Inner = SNew(SConstraintCanvas);
    Inner->AddSlot().Offset(FMargin(5, 5, 10, 10))[Images.Make(1)];
    Inner->AddSlot().Offset(FMargin(7, 7, 10, 10))[Images.Make(2)];
    // Added first but with the higher Z order, so it must still paint after everything inside the
    // nested canvas.
    Canvas->AddSlot().ZOrder(1.f).Offset(FMargin(300, 200, 20, 20))[Images.Make(3)];
    Canvas->AddSlot().Offset(FMargin(100, 50, 50, 50))[Inner];
    const TSharedRef<SImage> Hidden = Images.Make(4);
    Hidden->SetVisibility(EVisibility::Collapsed);
    Canvas->AddSlot()[Hidden];

    Draw(Canvas, List);
    EXPECT_EQ(DrawOrder(List), (TArray<int32>{1, 2, 3}));
    EXPECT_GT(FindElement(List, 3)->GetLayer(), FindElement(List, 2)->GetLayer());
    // Nested offsets add up: 100 + 5 and 50 + 5.
    EXPECT_EQ(TopLeft(*FindElement(List, 1)), FVector2f(105, 55));

    FArrangedChildren Arranged;
    // OnPaint places children without building this list, so arranging in the geometry cached by
    // the draw checks one path against the other.
    Canvas->ArrangeChildren(Canvas->GetCachedGeometry(), Arranged);
    ASSERT_EQ(Arranged.Num(), 2);
    EXPECT_EQ(&Arranged[0].Widget.Get(), &Inner.Get());
    EXPECT_EQ(Arranged[0].Geometry.GetAbsolutePosition(), Inner->GetCachedGeometry().GetAbsolutePosition());
    EXPECT_EQ(Arranged[1].Geometry.GetAbsolutePosition(), FVector2D(TopLeft(*FindElement(List, 3))));
}

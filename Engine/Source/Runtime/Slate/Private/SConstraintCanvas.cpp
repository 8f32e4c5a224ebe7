#include "SConstraintCanvas.h"

#include <algorithm>
#include <cmath>

SConstraintCanvas::FSlot::FSlotArguments&
SConstraintCanvas::FSlot::FSlotArguments::Offset(const FMargin& InOffset)
{
    Slot->SetOffset(InOffset);
    return *this;
}

SConstraintCanvas::FSlot::FSlotArguments&
SConstraintCanvas::FSlot::FSlotArguments::Anchors(const FAnchors& InAnchors)
{
    Slot->SetAnchors(InAnchors);
    return *this;
}

SConstraintCanvas::FSlot::FSlotArguments&
SConstraintCanvas::FSlot::FSlotArguments::Alignment(const FVector2D& InAlignment)
{
    Slot->SetAlignment(InAlignment);
    return *this;
}

SConstraintCanvas::FSlot::FSlotArguments&
SConstraintCanvas::FSlot::FSlotArguments::AutoSize(const bool bInAutoSize)
{
    Slot->SetAutoSize(bInAutoSize);
    return *this;
}

SConstraintCanvas::FSlot::FSlotArguments&
SConstraintCanvas::FSlot::FSlotArguments::ZOrder(const float InZOrder)
{
    Slot->SetZOrder(InZOrder);
    return *this;
}

void SConstraintCanvas::FSlot::SetZOrder(const float InZOrder)
{
    if (InZOrder == ZOrderAttr)
    {
        return;
    }
    ZOrderAttr = InZOrder;
    // A canvas's slots belong to no other kind of panel.
    if (const SWidget* const Canvas = GetOwnerWidget())
    {
        static_cast<const SConstraintCanvas*>(Canvas)->InvalidatePaintOrder();
    }
}

namespace
{
// The paint order: ascending Z order, ties broken by index, which makes the order total.
struct FPaintsBefore
{
    const TPanelChildren<SConstraintCanvas::FSlot>& Children;

    bool operator()(const int32 A, const int32 B) const
    {
        const float ZA = Children[A].GetZOrder();
        const float ZB = Children[B].GetZOrder();
        return ZA != ZB ? ZA < ZB : A < B;
    }
};
} // namespace

SConstraintCanvas::SConstraintCanvas() : Children(this) {}

void SConstraintCanvas::Construct(const FArguments& InArgs)
{
    for (const FSlot::FSlotArguments& SlotArgs : InArgs._Slots)
    {
        if (const TSharedPtr<FSlot> NewSlot = SlotArgs.StealSlot())
        {
            Children.Add(NewSlot.ToSharedRef());
        }
    }
    InvalidatePaintOrder();
}

SConstraintCanvas::FSlot::FSlotArguments SConstraintCanvas::Slot()
{
    return FSlot::FSlotArguments();
}

SConstraintCanvas::FScopedWidgetSlotArguments SConstraintCanvas::AddSlot()
{
    return FScopedWidgetSlotArguments(*this);
}

void SConstraintCanvas::ReserveSlots(const int32 Count)
{
    Children.Reserve(Count);
    PaintOrder.Reserve(Count);
    ReserveArranged(Count);
}

int32 SConstraintCanvas::RemoveSlot(const TSharedRef<SWidget>& Widget)
{
    const int32 Index = Children.Find(Widget.Get());
    if (Index == INDEX_NONE)
    {
        return Index;
    }
    Children.RemoveAt(Index);
    if (bPaintOrderValid)
    {
        // The others keep their order; those after the removed slot move down one index.
        PaintOrder.RemoveAt(PaintOrder.Find(Index), 1, false);
        for (int32& Later : PaintOrder)
        {
            Later -= Later > Index ? 1 : 0;
        }
    }
    return Index;
}

void SConstraintCanvas::ClearChildren()
{
    Children.Empty();
    PaintOrder.Reset();
    bPaintOrderValid = true;
}

void SConstraintCanvas::CommitSlot(const TSharedRef<FSlot>& InSlot)
{
    const int32 Index = Children.Add(InSlot);
    if (!bPaintOrderValid)
    {
        return;
    }
    const float ZOrder = InSlot->GetZOrder();
    if (std::isnan(ZOrder))
    {
        // NaN orders nothing: leave it to the full sort, as before any cache.
        InvalidatePaintOrder();
        return;
    }
    // The newest slot paints after every other of its Z order.
    int32* const Begin = PaintOrder.GetData();
    int32* const End = Begin + PaintOrder.Num();
    const int32 Position = int32(std::upper_bound(Begin, End, Index, FPaintsBefore{Children}) - Begin);
    PaintOrder.Insert(Index, Position);
}

void SConstraintCanvas::RebuildPaintOrder() const
{
    const int32 NumChildren = Children.Num();
    PaintOrder.Reset(NumChildren);
    bool bSorted = true;
    for (int32 Index = 0; Index < NumChildren; ++Index)
    {
        PaintOrder.Add(Index);
        bSorted = bSorted && (Index == 0 || Children[Index - 1].GetZOrder() <= Children[Index].GetZOrder());
    }
    if (!bSorted)
    {
        // The order is total, so the unstable (and allocation-free) sort is stable.
        std::sort(PaintOrder.GetData(), PaintOrder.GetData() + NumChildren, FPaintsBefore{Children});
    }
    bPaintOrderValid = true;
}

void SConstraintCanvas::ArrangeSlot(const FSlot& InSlot, const FVector2D& CanvasSize, FVector2D& OutOffset,
                                    FVector2D& OutSize)
{
    const FMargin& Offset = InSlot.GetOffset();
    const FAnchors& Anchors = InSlot.GetAnchors();
    const FVector2D& Alignment = InSlot.GetAlignment();
    const FVector2D& Desired = InSlot.GetWidget()->GetDesiredSize();
    const FVector2D AnchorMin = Anchors.Minimum * CanvasSize;
    const FVector2D AnchorMax = Anchors.Maximum * CanvasSize;

    // Per axis: a point anchor places a box of the slot's (or the child's) size; a stretched anchor spans the
    // anchors, inset by the offsets.
    if (Anchors.IsStretchedHorizontal())
    {
        OutOffset.X = AnchorMin.X + Offset.Left;
        OutSize.X = AnchorMax.X - Offset.Right - OutOffset.X;
    }
    else
    {
        OutSize.X = InSlot.GetAutoSize() ? Desired.X : Offset.Right;
        OutOffset.X = AnchorMin.X + Offset.Left - Alignment.X * OutSize.X;
    }
    if (Anchors.IsStretchedVertical())
    {
        OutOffset.Y = AnchorMin.Y + Offset.Top;
        OutSize.Y = AnchorMax.Y - Offset.Bottom - OutOffset.Y;
    }
    else
    {
        OutSize.Y = InSlot.GetAutoSize() ? Desired.Y : Offset.Bottom;
        OutOffset.Y = AnchorMin.Y + Offset.Top - Alignment.Y * OutSize.Y;
    }
}

FVector2D SConstraintCanvas::ComputeDesiredSize(float) const
{
    // The extent of the children as placed in a canvas of no size; stretched axes ask for their insets.
    FVector2D Extent(0.0, 0.0);
    for (int32 Index = 0; Index < Children.Num(); ++Index)
    {
        const FSlot& ChildSlot = Children[Index];
        if (ChildSlot.GetWidget()->GetVisibility() == EVisibility::Collapsed)
        {
            continue;
        }
        FVector2D Offset;
        FVector2D Size;
        ArrangeSlot(ChildSlot, FVector2D(0.0, 0.0), Offset, Size);
        const FMargin& Insets = ChildSlot.GetOffset();
        const double Right =
            ChildSlot.GetAnchors().IsStretchedHorizontal() ? Insets.Left + Insets.Right : Offset.X + Size.X;
        const double Bottom =
            ChildSlot.GetAnchors().IsStretchedVertical() ? Insets.Top + Insets.Bottom : Offset.Y + Size.Y;
        Extent = FVector2D::Max(Extent, FVector2D(Right, Bottom));
    }
    return Extent;
}

void SConstraintCanvas::OnArrangeChildren(const FGeometry& AllottedGeometry,
                                          FArrangedChildren& ArrangedChildren) const
{
    if (!bPaintOrderValid)
    {
        RebuildPaintOrder();
    }

    const FVector2D CanvasSize = AllottedGeometry.GetLocalSize();
    for (const int32 Index : PaintOrder)
    {
        const FSlot& ChildSlot = Children[Index];
        const TSharedRef<SWidget>& Child = ChildSlot.GetWidget();
        if (Child->GetVisibility() == EVisibility::Collapsed)
        {
            continue;
        }
        FVector2D Offset;
        FVector2D Size;
        ArrangeSlot(ChildSlot, CanvasSize, Offset, Size);
        ArrangedChildren.AddWidget(Child, AllottedGeometry.MakeChild(Child.Get(), Offset, Size));
    }
}

#include "SConstraintCanvas.h"

#include "PlatformMisc.h"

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
// How far ahead the walks over every child ask for the widget they will read (and twice as far for its
// slot): about as many children as are handled while one comes in from memory.
constexpr int32 PrefetchDistance = 8;
// What the prepass reads of a widget: the base widget and the first fields of its own, where a leaf keeps
// what its desired size comes from.
constexpr int32 PrepassWidgetPrefetchBytes = 256;
// What the paint reads of a widget: the base widget and the fields of its own that it draws from.
constexpr int32 PaintWidgetPrefetchBytes = 384;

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

SConstraintCanvas::FScopedWidgetSlotArguments SConstraintCanvas::AddSlot()
{
    return FScopedWidgetSlotArguments(*this);
}

void SConstraintCanvas::ReserveSlots(const int32 Count)
{
    Children.Reserve(Count);
    PaintOrder.Reserve(Count);
}

int32 SConstraintCanvas::RemoveSlot(const TSharedRef<SWidget>& Widget)
{
    // Play objects come and go at the end of a long list, and a widget sits in one slot of a canvas.
    const int32 Index = Children.FindLast(Widget.Get());
    if (Index == INDEX_NONE)
    {
        return Index;
    }
    Children.RemoveAt(Index);
    if (bPaintOrderValid)
    {
        // One pass: the others keep their order, those after the removed slot moving down one index.
        int32 Kept = 0;
        for (const int32 Other : PaintOrder)
        {
            if (Other != Index)
            {
                PaintOrder[Kept++] = Other - (Other > Index ? 1 : 0);
            }
        }
        PaintOrder.SetNum(Kept, false);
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

void SConstraintCanvas::AddToExtent(const FSlot& InSlot, FVector2D& Extent)
{
    if (InSlot.GetWidget()->GetVisibility() == EVisibility::Collapsed)
    {
        return;
    }
    FVector2D Offset;
    FVector2D Size;
    ArrangeSlot(InSlot, FVector2D(0.0, 0.0), Offset, Size);
    const FMargin& Insets = InSlot.GetOffset();
    const double Right =
        InSlot.GetAnchors().IsStretchedHorizontal() ? Insets.Left + Insets.Right : Offset.X + Size.X;
    const double Bottom =
        InSlot.GetAnchors().IsStretchedVertical() ? Insets.Top + Insets.Bottom : Offset.Y + Size.Y;
    Extent = FVector2D::Max(Extent, FVector2D(Right, Bottom));
}

FVector2D SConstraintCanvas::ComputeDesiredSize(float) const
{
    // The extent of the children as placed in a canvas of no size; stretched axes ask for their insets.
    FVector2D Extent(0.0, 0.0);
    for (int32 Index = 0; Index < Children.Num(); ++Index)
    {
        AddToExtent(Children[Index], Extent);
    }
    return Extent;
}

template <typename IndexFunctionType>
void SConstraintCanvas::PrefetchChildren(const int32 Position, const int32 WidgetBytes,
                                         IndexFunctionType&& SlotIndexAt) const
{
    const int32 NumChildren = Children.Num();
    if (Position + 2 * PrefetchDistance < NumChildren)
    {
        FPlatformMisc::PrefetchBlock(&Children[SlotIndexAt(Position + 2 * PrefetchDistance)], sizeof(FSlot));
    }
    if (Position + PrefetchDistance < NumChildren)
    {
        FPlatformMisc::PrefetchBlock(&Children[SlotIndexAt(Position + PrefetchDistance)].GetWidget().Get(),
                                     WidgetBytes);
    }
}

FVector2D SConstraintCanvas::PrepassChildrenAndComputeDesiredSize(const float LayoutScaleMultiplier)
{
    // A child's prepass changes only its own desired size, so measuring it at once gives what measuring
    // after every prepass would.
    FVector2D Extent(0.0, 0.0);
    for (int32 Index = 0; Index < Children.Num(); ++Index)
    {
        PrefetchChildren(Index, PrepassWidgetPrefetchBytes, [](const int32 Position) { return Position; });
        const FSlot& ChildSlot = Children[Index];
        ChildSlot.GetWidget()->SlatePrepass(LayoutScaleMultiplier);
        AddToExtent(ChildSlot, Extent);
    }
    return Extent;
}

template <typename FunctionType>
void SConstraintCanvas::ForEachArrangedChild(const FGeometry& AllottedGeometry, FunctionType&& Visit) const
{
    if (!bPaintOrderValid)
    {
        RebuildPaintOrder();
    }

    const FVector2D CanvasSize = AllottedGeometry.GetLocalSize();
    for (int32 Position = 0; Position < PaintOrder.Num(); ++Position)
    {
        PrefetchChildren(Position, PaintWidgetPrefetchBytes,
                         [this](const int32 Ahead) { return PaintOrder[Ahead]; });
        const FSlot& ChildSlot = Children[PaintOrder[Position]];
        const SWidget& Child = ChildSlot.GetWidget().Get();
        if (Child.GetVisibility() == EVisibility::Collapsed)
        {
            continue;
        }
        FVector2D Offset;
        FVector2D Size;
        ArrangeSlot(ChildSlot, CanvasSize, Offset, Size);
        Visit(ChildSlot.GetWidget(), AllottedGeometry.MakeChild(Child, Offset, Size));
    }
}

void SConstraintCanvas::OnArrangeChildren(const FGeometry& AllottedGeometry,
                                          FArrangedChildren& ArrangedChildren) const
{
    ForEachArrangedChild(AllottedGeometry,
                         [&ArrangedChildren](const TSharedRef<SWidget>& Child, const FGeometry& ChildGeometry)
                         { ArrangedChildren.AddWidget(Child, ChildGeometry); });
}

int32 SConstraintCanvas::OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry,
                                 const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
                                 const int32 LayerId, const FWidgetStyle& InWidgetStyle,
                                 const bool bParentEnabled) const
{
    // Painting a child never adds, removes or reorders the canvas's slots, so the walk stays valid.
    FChildPainter Painter(*this, Args, MyCullingRect, OutDrawElements, LayerId, InWidgetStyle,
                          bParentEnabled);
    ForEachArrangedChild(AllottedGeometry,
                         [&Painter](const TSharedRef<SWidget>& Child, const FGeometry& ChildGeometry)
                         { Painter.Paint(*Child, ChildGeometry); });
    return Painter.GetMaxLayer();
}

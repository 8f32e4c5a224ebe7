/*
 * Stacks children on top of each other in the same area, each aligned on its own within it.
 * CommitSlot keeps Children sorted by rising z-order, and the arrange pass simply walks that list.
 * The desired size is the largest width and the largest height found among children that are not
 * collapsed.
 */
#include "SOverlay.h"

#include "LayoutUtils.h"

SOverlay::FOverlaySlot::FSlotArguments&
SOverlay::FOverlaySlot::FSlotArguments::HAlign(const EHorizontalAlignment InAlignment)
{
    Slot->SetHorizontalAlignment(InAlignment);
    return *this;
}

SOverlay::FOverlaySlot::FSlotArguments&
SOverlay::FOverlaySlot::FSlotArguments::VAlign(const EVerticalAlignment InAlignment)
{
    Slot->SetVerticalAlignment(InAlignment);
    return *this;
}

SOverlay::FOverlaySlot::FSlotArguments&
SOverlay::FOverlaySlot::FSlotArguments::Padding(const FMargin& InPadding)
{
    Slot->SetPadding(InPadding);
    return *this;
}

SOverlay::FOverlaySlot::FSlotArguments& SOverlay::FOverlaySlot::FSlotArguments::ZOrder(const int32 InZOrder)
{
    Slot->ZOrder = InZOrder;
    return *this;
}

SOverlay::SOverlay() : Children(this) {}

void SOverlay::Construct(const FArguments& InArgs)
{
    for (const FOverlaySlot::FSlotArguments& SlotArgs : InArgs._Slots)
    {
        if (const TSharedPtr<FOverlaySlot> NewSlot = SlotArgs.StealSlot())
        {
            // Slots are committed in declaration order, which decides the place of those that have
            // no z-order or share one.
            CommitSlot(NewSlot.ToSharedRef());
        }
    }
}

SOverlay::FOverlaySlot::FSlotArguments SOverlay::Slot()
{
    return FOverlaySlot::FSlotArguments();
}

SOverlay::FScopedWidgetSlotArguments SOverlay::AddSlot(const int32 ZOrder)
{
    FScopedWidgetSlotArguments Arguments(*this);
    // INDEX_NONE here leaves the choice of z-order to CommitSlot.
    Arguments.ZOrder(ZOrder);
    return Arguments;
}

// The single place where slots enter the list; adding to Children directly could break the order
// that the steps below rely on.
void SOverlay::CommitSlot(const TSharedRef<FOverlaySlot>& InSlot)
{
    const int32 NumSlots = Children.Num();
    if (InSlot->ZOrder == INDEX_NONE)
    {
        // The list is sorted, so its last slot has the highest z-order: after a 3 the new slot
        // gets 4, and the first slot gets 0.
        InSlot->ZOrder = NumSlots > 0 ? Children[NumSlots - 1].ZOrder + 1 : 0;
    }
    // After every slot of the same or a lower z-order.
    int32 InsertIndex = NumSlots;
    // Walks back from the end past higher slots only. With 0, 1, 1, 5 in the list, a new 1 goes to
    // index 3, behind its equals, so slots of equal z-order keep the order they were added in.
    while (InsertIndex > 0 && Children[InsertIndex - 1].ZOrder > InSlot->ZOrder)
    {
        --InsertIndex;
    }
    Children.Insert(InSlot, InsertIndex);
}

bool SOverlay::RemoveSlot(const TSharedRef<SWidget>& Widget)
{
    const int32 Index = Children.Find(Widget.Get());
    if (Index == INDEX_NONE)
    {
        return false;
    }
    // Removal leaves the remaining slots sorted, and their z-orders are not renumbered.
    Children.RemoveAt(Index);
    return true;
}

FVector2D SOverlay::ComputeDesiredSize(float) const
{
    FVector2D Largest(0.0, 0.0);
    for (int32 Index = 0; Index < Children.Num(); ++Index)
    {
        const FOverlaySlot& ChildSlot = Children[Index];
        const SWidget& Child = ChildSlot.GetWidget().Get();
        if (Child.GetVisibility() != EVisibility::Collapsed)
        {
            // The maximum is taken per axis: children of 100 by 20 and 60 by 50 give 100 by 50.
            Largest =
                FVector2D::Max(Largest, Child.GetDesiredSize() + ChildSlot.GetPadding().GetDesiredSize());
        }
    }
    return Largest;
}

void SOverlay::OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const
{
    for (int32 Index = 0; Index < Children.Num(); ++Index)
    {
        const FOverlaySlot& ChildSlot = Children[Index];
        const TSharedRef<SWidget>& Child = ChildSlot.GetWidget();
        if (Child->GetVisibility() == EVisibility::Collapsed)
        {
            continue;
        }
        ArrangeAlignedChild(AllottedGeometry, Child, ChildSlot.GetPadding(),
                            ChildSlot.GetHorizontalAlignment(), ChildSlot.GetVerticalAlignment(),
                            ArrangedChildren);
    }
}

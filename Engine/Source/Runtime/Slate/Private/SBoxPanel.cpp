/*
 * Lays out children in a row or a column, with one set of code for both directions. Slots are
 * configured through chained argument calls and handed over to the panel, which keeps them in
 * order. Layout works on an "along" axis, where slots follow one another, and an "across" axis,
 * where each child is aligned within the panel's full extent. Desired size is computed from the
 * children's own desired sizes, and arranging then divides the space actually allotted. Both steps
 * skip collapsed children, so these leave no gap.
 */
#include "SBoxPanel.h"

#include "LayoutUtils.h"

using FBoxSlotArguments = SBoxPanel::FSlot::FSlotArguments;

// Width and height variants set the same size rule on the slot; the panel's orientation decides
// which axis the rule acts on.
FBoxSlotArguments& FBoxSlotArguments::AutoWidth()
{
    Slot->SetAutoSize();
    return *this;
}

FBoxSlotArguments& FBoxSlotArguments::AutoHeight()
{
    Slot->SetAutoSize();
    return *this;
}

FBoxSlotArguments& FBoxSlotArguments::FillWidth(const float Coefficient)
{
    // The coefficient is a weight relative to the other fill slots, not a size: weights 1 and 3
    // split the free space a quarter to three quarters.
    Slot->SetFillSize(Coefficient);
    return *this;
}

FBoxSlotArguments& FBoxSlotArguments::FillHeight(const float Coefficient)
{
    Slot->SetFillSize(Coefficient);
    return *this;
}

FBoxSlotArguments& FBoxSlotArguments::Padding(const FMargin& InPadding)
{
    Slot->SetPadding(InPadding);
    return *this;
}

FBoxSlotArguments& FBoxSlotArguments::HAlign(const EHorizontalAlignment InAlignment)
{
    Slot->SetHorizontalAlignment(InAlignment);
    return *this;
}

FBoxSlotArguments& FBoxSlotArguments::VAlign(const EVerticalAlignment InAlignment)
{
    Slot->SetVerticalAlignment(InAlignment);
    return *this;
}

SBoxPanel::SBoxPanel(const EOrientation InOrientation) : Orientation(InOrientation), Children(this) {}

void SBoxPanel::ConstructSlots(const TArray<FSlot::FSlotArguments>& InSlots)
{
    for (const FSlot::FSlotArguments& SlotArgs : InSlots)
    {
        // StealSlot takes the slot out of its arguments, which are passed as const; arguments that
        // yield no slot are skipped.
        if (const TSharedPtr<FSlot> NewSlot = SlotArgs.StealSlot())
        {
            Children.Add(NewSlot.ToSharedRef());
        }
    }
}

// The returned arguments belong to no panel yet; ConstructSlots attaches their slot.
SBoxPanel::FSlot::FSlotArguments SBoxPanel::Slot()
{
    return FSlot::FSlotArguments();
}

SBoxPanel::FScopedWidgetSlotArguments SBoxPanel::AddSlot()
{
    return FScopedWidgetSlotArguments(*this);
}

// Returns the index the widget had, or INDEX_NONE if it is not a child, in which case nothing
// changes. Later slots move down by one.
int32 SBoxPanel::RemoveSlot(const TSharedRef<SWidget>& Widget)
{
    const int32 Index = Children.Find(Widget.Get());
    if (Index != INDEX_NONE)
    {
        Children.RemoveAt(Index);
    }
    return Index;
}

void SBoxPanel::ReserveSlots(const int32 Count)
{
    Children.Reserve(Count);
    ReserveArranged(Count);
}

// Sums the children along the axis and takes the largest across it, padding included. In a row, a
// 100 x 20 child with padding 5 on all sides and an unpadded 50 x 40 child give 110 + 50 = 160 by
// max(30, 40) = 40. Fill slots count with their desired size too.
FVector2D SBoxPanel::ComputeDesiredSize(float) const
{
    double Along = 0.0;
    double Across = 0.0;
    for (int32 Index = 0; Index < Children.Num(); ++Index)
    {
        const FSlot& ChildSlot = Children[Index];
        const SWidget& Child = ChildSlot.GetWidget().Get();
        if (Child.GetVisibility() == EVisibility::Collapsed)
        {
            continue;
        }
        const FVector2D Size = Child.GetDesiredSize() + ChildSlot.GetPadding().GetDesiredSize();
        const bool bHorizontal = Orientation == Orient_Horizontal;
        Along += bHorizontal ? Size.X : Size.Y;
        Across = FMath::Max(Across, bHorizontal ? Size.Y : Size.X);
    }
    return Orientation == Orient_Horizontal ? FVector2D(Along, Across) : FVector2D(Across, Along);
}

// Works in two passes, since a fill slot's share is unknown until the fixed space and the sum of
// weights are. Both passes must skip the same children, or the shares would not add up to the free
// space.
void SBoxPanel::OnArrangeChildren(const FGeometry& AllottedGeometry,
                                  FArrangedChildren& ArrangedChildren) const
{
    const bool bHorizontal = Orientation == Orient_Horizontal;
    const FVector2D Allotted = AllottedGeometry.GetLocalSize();
    const float AllottedAlong = static_cast<float>(bHorizontal ? Allotted.X : Allotted.Y);
    const float AllottedAcross = static_cast<float>(bHorizontal ? Allotted.Y : Allotted.X);

    // Auto slots and every padding take their space first; fill slots share the rest.
    float FixedSpace = 0.f;
    float FillTotal = 0.f;
    for (int32 Index = 0; Index < Children.Num(); ++Index)
    {
        const FSlot& ChildSlot = Children[Index];
        const SWidget& Child = ChildSlot.GetWidget().Get();
        if (Child.GetVisibility() == EVisibility::Collapsed)
        {
            continue;
        }
        const FMargin& Padding = ChildSlot.GetPadding();
        FixedSpace += bHorizontal ? Padding.GetTotalSpaceAlongX() : Padding.GetTotalSpaceAlongY();
        if (ChildSlot.GetSizeRule() == ESlateSizeRule::Automatic)
        {
            const FVector2D Desired = Child.GetDesiredSize();
            FixedSpace += static_cast<float>(bHorizontal ? Desired.X : Desired.Y);
        }
        else
        {
            // Negative weights count as 0 here and in the second pass, so no slot gets a negative
            // share.
            FillTotal += FMath::Max(0.f, ChildSlot.GetFillCoefficient());
        }
    }
    // In a row 500 wide, an automatic child of 100 with 10 of padding leaves 390, which weights 1
    // and 3 split into 97.5 and 292.5. If the fixed part exceeds the allotted space, fill slots
    // get nothing beyond their padding and automatic ones keep their size, running past the end.
    const float FillSpace = FMath::Max(0.f, AllottedAlong - FixedSpace);

    float Position = 0.f;
    for (int32 Index = 0; Index < Children.Num(); ++Index)
    {
        const FSlot& ChildSlot = Children[Index];
        const TSharedRef<SWidget>& Child = ChildSlot.GetWidget();
        if (Child->GetVisibility() == EVisibility::Collapsed)
        {
            continue;
        }
        const FMargin& Padding = ChildSlot.GetPadding();
        const FVector2D Desired = Child->GetDesiredSize();
        const float DesiredAlong = static_cast<float>(bHorizontal ? Desired.X : Desired.Y);
        const float DesiredAcross = static_cast<float>(bHorizontal ? Desired.Y : Desired.X);
        const float PaddingAlong =
            bHorizontal ? Padding.GetTotalSpaceAlongX() : Padding.GetTotalSpaceAlongY();
        float SlotAlong = PaddingAlong;
        if (ChildSlot.GetSizeRule() == ESlateSizeRule::Automatic)
        {
            SlotAlong += DesiredAlong;
        }
        else if (FillTotal > 0.f)
        {
            // The check above avoids dividing by zero when all weights are 0; such slots keep just
            // their padding.
            SlotAlong += FillSpace * FMath::Max(0.f, ChildSlot.GetFillCoefficient()) / FillTotal;
        }

        FAlignmentArrangeResult AlongResult;
        FAlignmentArrangeResult AcrossResult;
        if (bHorizontal)
        {
            // The extents passed in include the padding, which is handed over separately. Turning
            // the panel swaps the padding sides as well as the alignments: along a row these are
            // left, right and horizontal.
            AlongResult = AlignChild(SlotAlong, DesiredAlong, Padding.Left, Padding.Right,
                                     ChildSlot.GetHorizontalAlignment());
            AcrossResult = AlignChild(AllottedAcross, DesiredAcross, Padding.Top, Padding.Bottom,
                                      ChildSlot.GetVerticalAlignment());
        }
        else
        {
            AlongResult = AlignChild(SlotAlong, DesiredAlong, Padding.Top, Padding.Bottom,
                                     ChildSlot.GetVerticalAlignment());
            AcrossResult = AlignChild(AllottedAcross, DesiredAcross, Padding.Left, Padding.Right,
                                      ChildSlot.GetHorizontalAlignment());
        }
        // The alignment offset is relative to the slot's start, so the running position is added
        // along the axis but not across it.
        const float AlongOffset = Position + AlongResult.Offset;
        const FVector2D Offset = bHorizontal ? FVector2D(AlongOffset, AcrossResult.Offset)
                                             : FVector2D(AcrossResult.Offset, AlongOffset);
        const FVector2D Size = bHorizontal ? FVector2D(AlongResult.Size, AcrossResult.Size)
                                           : FVector2D(AcrossResult.Size, AlongResult.Size);
        ArrangedChildren.AddWidget(Child, AllottedGeometry.MakeChild(Child.Get(), Offset, Size));
        // Advances by the whole slot rather than the child's size, so a child aligned smaller than
        // its slot does not pull the next one closer.
        Position += SlotAlong;
    }
}

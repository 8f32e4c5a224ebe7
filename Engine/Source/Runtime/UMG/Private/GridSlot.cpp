/*
 * Stores a grid child's cell, padding and alignment and copies them to the Slate slot made by
 * BuildSlot. Setters may run before the build: the values wait here until SynchronizeProperties
 * finds a live slot.
 */
#include "GridSlot.h"

#include "Widget.h"

void UGridSlot::SetRow(const int32 InRow)
{
    // Negative rows become 0: -3 gives row 0, while 2 stays 2.
    Row = FMath::Max(0, InRow);
    SynchronizeProperties();
}

void UGridSlot::SetColumn(const int32 InColumn)
{
    Column = FMath::Max(0, InColumn);
    SynchronizeProperties();
}

void UGridSlot::SetPadding(const FMargin& InPadding)
{
    Padding = InPadding;
    SynchronizeProperties();
}

void UGridSlot::SetHorizontalAlignment(const EHorizontalAlignment InHorizontalAlignment)
{
    HorizontalAlignment = InHorizontalAlignment;
    SynchronizeProperties();
}

void UGridSlot::BuildSlot(const TSharedRef<SGridPanel>& Grid)
{
    // The grid's AddSlot takes the column first and then the row, the reverse of AddChildToGrid.
    Grid->AddSlot(Column, Row).Expose(SlateSlot)[Content ? Content->TakeWidget() : SNullWidget::NullWidget];
    SynchronizeProperties();
}

void UGridSlot::SynchronizeProperties()
{
    if (const TSharedPtr<SGridPanel::FSlot> Pinned = SlateSlot.Pin())
    {
        Pinned->SetRow(Row);
        Pinned->SetColumn(Column);
        Pinned->SetPadding(Padding);
        Pinned->SetHorizontalAlignment(HorizontalAlignment);
        Pinned->SetVerticalAlignment(VerticalAlignment);
    }
}

void UGridSlot::ReleaseSlateResources(const bool bReleaseChildren)
{
    UPanelSlot::ReleaseSlateResources(bReleaseChildren);
    SlateSlot.Reset();
}

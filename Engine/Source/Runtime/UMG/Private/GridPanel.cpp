/*
 * Keeps an SGridPanel in step with the panel's slots. Children join a built grid as they are
 * added, or go in together when RebuildWidget makes one.
 */
#include "GridPanel.h"

#include "GridSlot.h"
#include "PanelSlateChildren.h"

UGridSlot* UGridPanel::AddChildToGrid(UWidget* Content, const int32 InRow, const int32 InColumn)
{
    UGridSlot* const GridSlot = Cast<UGridSlot>(AddChild(Content));
    if (GridSlot)
    {
        // With a built grid, AddChild has already placed the slot at the cell it started with, and
        // these calls move it. GridSlot is null if AddChild refused the content.
        GridSlot->SetRow(InRow);
        GridSlot->SetColumn(InColumn);
    }
    return GridSlot;
}

TSharedRef<SWidget> UGridPanel::RebuildWidget()
{
    MyGridPanel = SNew(SGridPanel);
    PanelSlateChildren::BuildAll<UGridSlot>(Slots, MyGridPanel.ToSharedRef());
    return MyGridPanel.ToSharedRef();
}

void UGridPanel::ReleaseSlateResources(const bool bReleaseChildren)
{
    UPanelWidget::ReleaseSlateResources(bReleaseChildren);
    MyGridPanel.Reset();
}

UPanelSlot* UGridPanel::CreateSlot()
{
    return NewObject<UGridSlot>(this);
}

void UGridPanel::OnSlotAdded(UPanelSlot* InSlot)
{
    PanelSlateChildren::BuildAdded<UGridSlot>(MyGridPanel, InSlot);
}

void UGridPanel::OnSlotRemoved(UPanelSlot* InSlot)
{
    PanelSlateChildren::Remove(MyGridPanel, InSlot);
}

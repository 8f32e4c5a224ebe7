#include "GridPanel.h"

#include "GridSlot.h"

UGridSlot* UGridPanel::AddChildToGrid(UWidget* Content, const int32 InRow, const int32 InColumn)
{
    UGridSlot* const GridSlot = Cast<UGridSlot>(AddChild(Content));
    if (GridSlot)
    {
        GridSlot->SetRow(InRow);
        GridSlot->SetColumn(InColumn);
    }
    return GridSlot;
}

TSharedRef<SWidget> UGridPanel::RebuildWidget()
{
    MyGridPanel = SNew(SGridPanel);
    for (UPanelSlot* const PanelSlot : Slots)
    {
        if (UGridSlot* const GridSlot = Cast<UGridSlot>(PanelSlot))
        {
            GridSlot->BuildSlot(MyGridPanel.ToSharedRef());
        }
    }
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
    if (MyGridPanel)
    {
        CastChecked<UGridSlot>(InSlot)->BuildSlot(MyGridPanel.ToSharedRef());
    }
}

void UGridPanel::OnSlotRemoved(UPanelSlot* InSlot)
{
    if (MyGridPanel && InSlot->Content)
    {
        if (const TSharedPtr<SWidget> Widget = InSlot->Content->GetCachedWidget())
        {
            MyGridPanel->RemoveSlot(Widget.ToSharedRef());
        }
    }
}

/*
 * Builds an SHorizontalBox from the panel's slots and adds or removes single children on it while
 * it exists. Room asked for through ReserveChildren is passed on to the box too.
 */
#include "HorizontalBox.h"

#include "HorizontalBoxSlot.h"
#include "PanelSlateChildren.h"

UHorizontalBoxSlot* UHorizontalBox::AddChildToHorizontalBox(UWidget* Content)
{
    return Cast<UHorizontalBoxSlot>(AddChild(Content));
}

TSharedRef<SWidget> UHorizontalBox::RebuildWidget()
{
    MyHorizontalBox = SNew(SHorizontalBox);
    // Comes before BuildAll, so that the box has its room before the slots go in.
    OnReserveChildren();
    PanelSlateChildren::BuildAll<UHorizontalBoxSlot>(Slots, MyHorizontalBox.ToSharedRef());
    return MyHorizontalBox.ToSharedRef();
}

void UHorizontalBox::ReleaseSlateResources(const bool bReleaseChildren)
{
    UPanelWidget::ReleaseSlateResources(bReleaseChildren);
    MyHorizontalBox.Reset();
}

UPanelSlot* UHorizontalBox::CreateSlot()
{
    return NewObject<UHorizontalBoxSlot>(this);
}

void UHorizontalBox::OnSlotAdded(UPanelSlot* InSlot)
{
    PanelSlateChildren::BuildAdded<UHorizontalBoxSlot>(MyHorizontalBox, InSlot);
}

void UHorizontalBox::OnReserveChildren()
{
    // ReserveChildren also ends up here, perhaps before there is a box; the count is then kept and
    // used by RebuildWidget.
    if (MyHorizontalBox && NumReservedChildren > 0)
    {
        MyHorizontalBox->ReserveSlots(NumReservedChildren);
    }
}

void UHorizontalBox::OnSlotRemoved(UPanelSlot* InSlot)
{
    PanelSlateChildren::Remove(MyHorizontalBox, InSlot);
}

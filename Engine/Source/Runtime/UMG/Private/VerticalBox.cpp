#include "VerticalBox.h"

#include "PanelSlateChildren.h"
#include "VerticalBoxSlot.h"

UVerticalBoxSlot* UVerticalBox::AddChildToVerticalBox(UWidget* Content)
{
    return Cast<UVerticalBoxSlot>(AddChild(Content));
}

TSharedRef<SWidget> UVerticalBox::RebuildWidget()
{
    MyVerticalBox = SNew(SVerticalBox);
    PanelSlateChildren::BuildAll<UVerticalBoxSlot>(Slots, MyVerticalBox.ToSharedRef());
    return MyVerticalBox.ToSharedRef();
}

void UVerticalBox::ReleaseSlateResources(const bool bReleaseChildren)
{
    UPanelWidget::ReleaseSlateResources(bReleaseChildren);
    MyVerticalBox.Reset();
}

UPanelSlot* UVerticalBox::CreateSlot()
{
    return NewObject<UVerticalBoxSlot>(this);
}

void UVerticalBox::OnSlotAdded(UPanelSlot* InSlot)
{
    PanelSlateChildren::BuildAdded<UVerticalBoxSlot>(MyVerticalBox, InSlot);
}

void UVerticalBox::OnSlotRemoved(UPanelSlot* InSlot)
{
    PanelSlateChildren::Remove(MyVerticalBox, InSlot);
}

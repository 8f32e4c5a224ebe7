#include "VerticalBox.h"

#include "VerticalBoxSlot.h"

UVerticalBoxSlot* UVerticalBox::AddChildToVerticalBox(UWidget* Content)
{
    return Cast<UVerticalBoxSlot>(AddChild(Content));
}

TSharedRef<SWidget> UVerticalBox::RebuildWidget()
{
    MyVerticalBox = SNew(SVerticalBox);
    for (UPanelSlot* const PanelSlot : Slots)
    {
        if (UVerticalBoxSlot* const BoxSlot = Cast<UVerticalBoxSlot>(PanelSlot))
        {
            BoxSlot->BuildSlot(MyVerticalBox.ToSharedRef());
        }
    }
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
    if (MyVerticalBox)
    {
        CastChecked<UVerticalBoxSlot>(InSlot)->BuildSlot(MyVerticalBox.ToSharedRef());
    }
}

void UVerticalBox::OnSlotRemoved(UPanelSlot* InSlot)
{
    if (MyVerticalBox && InSlot->Content)
    {
        if (const TSharedPtr<SWidget> Widget = InSlot->Content->GetCachedWidget())
        {
            MyVerticalBox->RemoveSlot(Widget.ToSharedRef());
        }
    }
}

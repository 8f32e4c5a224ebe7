#include "HorizontalBox.h"

#include "HorizontalBoxSlot.h"

UHorizontalBoxSlot* UHorizontalBox::AddChildToHorizontalBox(UWidget* Content)
{
    return Cast<UHorizontalBoxSlot>(AddChild(Content));
}

TSharedRef<SWidget> UHorizontalBox::RebuildWidget()
{
    MyHorizontalBox = SNew(SHorizontalBox);
    for (UPanelSlot* const PanelSlot : Slots)
    {
        if (UHorizontalBoxSlot* const BoxSlot = Cast<UHorizontalBoxSlot>(PanelSlot))
        {
            BoxSlot->BuildSlot(MyHorizontalBox.ToSharedRef());
        }
    }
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
    if (MyHorizontalBox)
    {
        CastChecked<UHorizontalBoxSlot>(InSlot)->BuildSlot(MyHorizontalBox.ToSharedRef());
    }
}

void UHorizontalBox::OnSlotRemoved(UPanelSlot* InSlot)
{
    if (MyHorizontalBox && InSlot->Content)
    {
        if (const TSharedPtr<SWidget> Widget = InSlot->Content->GetCachedWidget())
        {
            MyHorizontalBox->RemoveSlot(Widget.ToSharedRef());
        }
    }
}

#include "Overlay.h"

#include "OverlaySlot.h"

UOverlaySlot* UOverlay::AddChildToOverlay(UWidget* Content)
{
    return Cast<UOverlaySlot>(AddChild(Content));
}

TSharedRef<SWidget> UOverlay::RebuildWidget()
{
    MyOverlay = SNew(SOverlay);
    for (UPanelSlot* const PanelSlot : Slots)
    {
        if (UOverlaySlot* const OverlaySlot = Cast<UOverlaySlot>(PanelSlot))
        {
            OverlaySlot->BuildSlot(MyOverlay.ToSharedRef());
        }
    }
    return MyOverlay.ToSharedRef();
}

void UOverlay::ReleaseSlateResources(const bool bReleaseChildren)
{
    UPanelWidget::ReleaseSlateResources(bReleaseChildren);
    MyOverlay.Reset();
}

UPanelSlot* UOverlay::CreateSlot()
{
    return NewObject<UOverlaySlot>(this);
}

void UOverlay::OnSlotAdded(UPanelSlot* InSlot)
{
    if (MyOverlay)
    {
        CastChecked<UOverlaySlot>(InSlot)->BuildSlot(MyOverlay.ToSharedRef());
    }
}

void UOverlay::OnSlotRemoved(UPanelSlot* InSlot)
{
    if (MyOverlay && InSlot->Content)
    {
        if (const TSharedPtr<SWidget> Widget = InSlot->Content->GetCachedWidget())
        {
            MyOverlay->RemoveSlot(Widget.ToSharedRef());
        }
    }
}

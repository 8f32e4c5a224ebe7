/*
 * Keeps an SOverlay in step with the panel's slots, both when it is built and when a child comes
 * or goes later.
 */
#include "Overlay.h"

#include "OverlaySlot.h"
#include "PanelSlateChildren.h"

TSharedRef<SWidget> UOverlay::RebuildWidget()
{
    MyOverlay = SNew(SOverlay);
    // Slots go in by their order in the array, and an overlay draws later slots over earlier ones.
    PanelSlateChildren::BuildAll<UOverlaySlot>(Slots, MyOverlay.ToSharedRef());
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
    PanelSlateChildren::BuildAdded<UOverlaySlot>(MyOverlay, InSlot);
}

void UOverlay::OnSlotRemoved(UPanelSlot* InSlot)
{
    PanelSlateChildren::Remove(MyOverlay, InSlot);
}

/*
 * Stores an overlay child's padding and alignment and copies them to the Slate slot that BuildSlot
 * creates. If that slot does not exist, the copy is skipped and the values stay stored.
 */
#include "OverlaySlot.h"

#include "Widget.h"

void UOverlaySlot::BuildSlot(const TSharedRef<SOverlay>& Overlay)
{
    Overlay->AddSlot().Expose(SlateSlot)[Content ? Content->TakeWidget() : SNullWidget::NullWidget];
    SynchronizeProperties();
}

void UOverlaySlot::SynchronizeProperties()
{
    if (const TSharedPtr<SOverlay::FOverlaySlot> Pinned = SlateSlot.Pin())
    {
        Pinned->SetPadding(Padding);
        Pinned->SetHorizontalAlignment(HorizontalAlignment);
        Pinned->SetVerticalAlignment(VerticalAlignment);
    }
}

void UOverlaySlot::ReleaseSlateResources(const bool bReleaseChildren)
{
    UPanelSlot::ReleaseSlateResources(bReleaseChildren);
    SlateSlot.Reset();
}

/*
 * Stores a horizontal box child's settings and hands them to BoxSlotSettings::Apply, which writes
 * them to the Slate slot if it still exists.
 */
#include "HorizontalBoxSlot.h"

#include "BoxSlotSettings.h"
#include "Widget.h"

void UHorizontalBoxSlot::SetPadding(const FMargin& InPadding)
{
    Padding = InPadding;
    SynchronizeProperties();
}

void UHorizontalBoxSlot::SetVerticalAlignment(const EVerticalAlignment InVerticalAlignment)
{
    VerticalAlignment = InVerticalAlignment;
    SynchronizeProperties();
}

void UHorizontalBoxSlot::BuildSlot(const TSharedRef<SHorizontalBox>& Box)
{
    // Expose has to set SlateSlot before the push below, or Apply would find no slot and the
    // stored settings would not reach it.
    Box->AddSlot().Expose(SlateSlot)[Content ? Content->TakeWidget() : SNullWidget::NullWidget];
    SynchronizeProperties();
}

void UHorizontalBoxSlot::SynchronizeProperties()
{
    BoxSlotSettings::Apply(SlateSlot, Padding, Size, HorizontalAlignment, VerticalAlignment);
}

void UHorizontalBoxSlot::ReleaseSlateResources(const bool bReleaseChildren)
{
    UPanelSlot::ReleaseSlateResources(bReleaseChildren);
    SlateSlot.Reset();
}

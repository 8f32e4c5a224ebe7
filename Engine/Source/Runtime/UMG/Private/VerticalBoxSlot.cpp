#include "VerticalBoxSlot.h"

#include "BoxSlotSettings.h"
#include "Widget.h"

void UVerticalBoxSlot::SetPadding(const FMargin& InPadding)
{
    Padding = InPadding;
    SynchronizeProperties();
}

void UVerticalBoxSlot::SetHorizontalAlignment(const EHorizontalAlignment InHorizontalAlignment)
{
    HorizontalAlignment = InHorizontalAlignment;
    SynchronizeProperties();
}

void UVerticalBoxSlot::BuildSlot(const TSharedRef<SVerticalBox>& Box)
{
    Box->AddSlot().Expose(SlateSlot)[Content ? Content->TakeWidget() : SNullWidget::NullWidget];
    SynchronizeProperties();
}

void UVerticalBoxSlot::SynchronizeProperties()
{
    BoxSlotSettings::Apply(SlateSlot, Padding, Size, HorizontalAlignment, VerticalAlignment);
}

void UVerticalBoxSlot::ReleaseSlateResources(const bool bReleaseChildren)
{
    UPanelSlot::ReleaseSlateResources(bReleaseChildren);
    SlateSlot.Reset();
}

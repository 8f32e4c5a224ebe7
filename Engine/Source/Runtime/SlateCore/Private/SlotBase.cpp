#include "SlotBase.h"

#include "SWidget.h"

FSlotBase::FSlotBase() : Widget(SNullWidget::NullWidget) {}

FSlotBase::~FSlotBase()
{
    if (Owner)
    {
        Widget->ConditionallyDetachParentWidget(Owner);
    }
}

void FSlotBase::AttachWidget(const TSharedRef<SWidget>& InWidget)
{
    if (Owner)
    {
        Widget->ConditionallyDetachParentWidget(Owner);
    }
    Widget = InWidget;
    // The shared null widget belongs to no panel.
    if (Owner && Widget != SNullWidget::NullWidget)
    {
        Widget->AssignParentWidget(Owner);
    }
}

void FSlotBase::SetOwner(SWidget* InOwner)
{
    if (Owner)
    {
        Widget->ConditionallyDetachParentWidget(Owner);
    }
    Owner = InOwner;
    if (Owner && Widget != SNullWidget::NullWidget)
    {
        Widget->AssignParentWidget(Owner);
    }
}

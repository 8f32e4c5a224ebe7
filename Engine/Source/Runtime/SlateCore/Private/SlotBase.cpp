#include "SlotBase.h"

#include "SWidget.h"
#include "SlotPointer.h"

FSlotBase::FSlotBase() : Widget(SNullWidget::NullWidget) {}

FSlotBase::~FSlotBase()
{
    ReleaseWatcher();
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
        // Leaving its panel: a slot pointer reads it as gone from now on.
        if (!InOwner)
        {
            ReleaseWatcher();
        }
    }
    Owner = InOwner;
    if (Owner && Widget != SNullWidget::NullWidget)
    {
        Widget->AssignParentWidget(Owner);
    }
}

void FSlotBase::ReleaseWatcher()
{
    if (Watcher)
    {
        Watcher->Slot = nullptr;
        Watcher = nullptr;
    }
}

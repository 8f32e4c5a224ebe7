/*
 * Links a panel to one child widget: it reports both to the reference collector and releases the
 * content's Slate widgets only when children are included.
 */
#include "PanelSlot.h"

#include "PanelWidget.h"
#include "ReferenceCollector.h"
#include "Widget.h"

void UPanelSlot::ReleaseSlateResources(const bool bReleaseChildren)
{
    if (bReleaseChildren && Content)
    {
        Content->ReleaseSlateResources(true);
    }
}

void UPanelSlot::AddReferencedObjects(FReferenceCollector& Collector) const
{
    UObject::AddReferencedObjects(Collector);
    Collector.AddReferencedObject(Parent);
    Collector.AddReferencedObject(Content);
}

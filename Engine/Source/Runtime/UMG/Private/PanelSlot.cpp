#include "PanelSlot.h"

#include "Widget.h"

void UPanelSlot::ReleaseSlateResources(const bool bReleaseChildren)
{
    if (bReleaseChildren && Content)
    {
        Content->ReleaseSlateResources(true);
    }
}

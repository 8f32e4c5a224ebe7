/*
 * Collects arranged widgets, dropping collapsed ones but keeping hidden ones.
 */
#include "ArrangedChildren.h"

#include "SWidget.h"

void FArrangedChildren::AddWidget(const FArrangedWidget& InWidget)
{
    if (InWidget.Widget->GetVisibility() != EVisibility::Collapsed)
    {
        Widgets.Add(InWidget);
    }
}

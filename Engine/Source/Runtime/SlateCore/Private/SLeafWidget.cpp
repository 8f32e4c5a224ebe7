/*
 * Gives widgets without children an empty arrangement and the shared empty child list.
 */
#include "SLeafWidget.h"

#include "Children.h"

void SLeafWidget::OnArrangeChildren(const FGeometry&, FArrangedChildren&) const {}

FChildren* SLeafWidget::GetChildren()
{
    return &FNoChildren::NoChildrenInstance;
}

/*
 * Defines the shared empty child list, whose lookups must never be reached because no index is
 * valid.
 */
#include "Children.h"

#include "SNullWidget.h"
#include "SWidget.h"

FNoChildren FNoChildren::NoChildrenInstance;

TSharedRef<SWidget> FNoChildren::GetChildAt(int32)
{
    checkNoEntry();
    return SNullWidget::NullWidget;
}

TSharedRef<const SWidget> FNoChildren::GetChildAt(int32) const
{
    checkNoEntry();
    return SNullWidget::NullWidget;
}

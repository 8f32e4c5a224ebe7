#pragma once

#include "CoreMinimal.h"
#include "SCompoundWidget.h"

// The Slate widget of a user widget: it holds the root widget's Slate widget, so that the user widget's own
// visibility, opacity and transform apply on top of the root's instead of overwriting them.
class SUserWidgetHost : public SCompoundWidget
{
public:
    SLATE_BEGIN_ARGS(SUserWidgetHost) {}
    SLATE_DEFAULT_SLOT(FArguments, Content)
    SLATE_END_ARGS()

    void Construct(const FArguments& InArgs) { ChildSlot[InArgs._Content.Widget]; }
};

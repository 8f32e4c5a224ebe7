/*
 * Base for widgets that have no children to measure, arrange or paint.
 */
#pragma once

#include "CoreMinimal.h"
#include "SWidget.h"

// A widget without children.
class SLeafWidget : public SWidget
{
public:
    void OnArrangeChildren(const FGeometry& AllottedGeometry,
                           FArrangedChildren& ArrangedChildren) const override;
    FChildren* GetChildren() override;

protected:
    FVector2D PrepassChildrenAndComputeDesiredSize(float LayoutScaleMultiplier) override
    {
        // No children need a prepass first, so the widget measures itself directly.
        return ComputeDesiredSize(LayoutScaleMultiplier);
    }
};

/*
 * Lays out and paints a widget that has one child, held in ChildSlot. The prepass calls
 * ComputeDesiredSize, which adds the slot's padding to the size the child has already stored.
 * Painting goes through OnArrangeChildren to place the child in ArrangedScratch, then paints it
 * one layer up with a style blended from this widget's own colours and opacity.
 */
#include "SCompoundWidget.h"

#include "LayoutUtils.h"

SCompoundWidget::SCompoundWidget() : Children(ChildSlot)
{
    // The slot makes a widget the parent of its child only while it has an owner, so this must
    // come before content is attached.
    ChildSlot.SetOwner(this);
}

FVector2D SCompoundWidget::ComputeDesiredSize(float) const
{
    const SWidget& Child = ChildSlot.GetWidget().Get();
    // A collapsed child takes its padding with it, so no empty border is left behind.
    if (Child.GetVisibility() == EVisibility::Collapsed)
    {
        return FVector2D(0.0, 0.0);
    }
    return Child.GetDesiredSize() + ChildSlot.GetPadding().GetDesiredSize();
}

void SCompoundWidget::OnArrangeChildren(const FGeometry& AllottedGeometry,
                                        FArrangedChildren& ArrangedChildren) const
{
    ArrangeAlignedChild(AllottedGeometry, ChildSlot.GetWidget(), ChildSlot.GetPadding(),
                        ChildSlot.GetHorizontalAlignment(), ChildSlot.GetVerticalAlignment(),
                        ArrangedChildren);
}

int32 SCompoundWidget::OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry,
                               const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
                               const int32 LayerId, const FWidgetStyle& InWidgetStyle,
                               const bool bParentEnabled) const
{
    ArrangedScratch.Reset();
    ArrangeChildren(AllottedGeometry, ArrangedScratch);
    int32 MaxLayer = LayerId;
    if (ArrangedScratch.Num() > 0)
    {
        FWidgetStyle ChildStyle(InWidgetStyle);
        ChildStyle.BlendColorAndOpacityTint(ColorAndOpacity.Get()).BlendOpacity(GetRenderOpacity());
        const FSlateColor Foreground = ForegroundColor.Get();
        if (Foreground.IsColorSpecified())
        {
            ChildStyle.SetForegroundColor(Foreground.GetSpecifiedColor());
        }
        const FArrangedWidget& Child = ArrangedScratch[0];
        // The child starts one layer above this widget: with LayerId 5 it paints from 6, and
        // without an arranged child the result stays 5.
        MaxLayer = Child.Widget->Paint(Args.WithNewParent(this), Child.Geometry, MyCullingRect,
                                       OutDrawElements, LayerId + 1, ChildStyle, bParentEnabled);
    }
    // Child refers into this array, so it must not be used after the reset. Clearing also drops
    // the shared reference, so the scratch does not keep the child alive between paints.
    ArrangedScratch.Reset();
    return FMath::Max(MaxLayer, LayerId);
}

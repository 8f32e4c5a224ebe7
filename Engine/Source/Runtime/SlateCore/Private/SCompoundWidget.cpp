#include "SCompoundWidget.h"

#include "LayoutUtils.h"

SCompoundWidget::SCompoundWidget() : Children(ChildSlot)
{
    ChildSlot.SetOwner(this);
}

FVector2D SCompoundWidget::ComputeDesiredSize(float) const
{
    const SWidget& Child = ChildSlot.GetWidget().Get();
    if (Child.GetVisibility() == EVisibility::Collapsed)
    {
        return FVector2D(0.0, 0.0);
    }
    return Child.GetDesiredSize() + ChildSlot.GetPadding().GetDesiredSize();
}

void SCompoundWidget::OnArrangeChildren(const FGeometry& AllottedGeometry,
                                        FArrangedChildren& ArrangedChildren) const
{
    const TSharedRef<SWidget>& Child = ChildSlot.GetWidget();
    const FVector2D Size = AllottedGeometry.GetLocalSize();
    const FVector2D Desired = Child->GetDesiredSize();
    const FMargin& Padding = ChildSlot.GetPadding();
    const FAlignmentArrangeResult X =
        AlignChild(static_cast<float>(Size.X), static_cast<float>(Desired.X), Padding.Left, Padding.Right,
                   ChildSlot.GetHorizontalAlignment());
    const FAlignmentArrangeResult Y =
        AlignChild(static_cast<float>(Size.Y), static_cast<float>(Desired.Y), Padding.Top, Padding.Bottom,
                   ChildSlot.GetVerticalAlignment());
    ArrangedChildren.AddWidget(Child, AllottedGeometry.MakeChild(Child.Get(), FVector2D(X.Offset, Y.Offset),
                                                                 FVector2D(X.Size, Y.Size)));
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
        MaxLayer = Child.Widget->Paint(Args.WithNewParent(this), Child.Geometry, MyCullingRect,
                                       OutDrawElements, LayerId + 1, ChildStyle, bParentEnabled);
    }
    ArrangedScratch.Reset();
    return FMath::Max(MaxLayer, LayerId);
}

#include "SPanel.h"

int32 SPanel::OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry,
                      const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
                      const int32 LayerId, const FWidgetStyle& InWidgetStyle, const bool bParentEnabled) const
{
    ArrangedScratch.Reset();
    ArrangeChildren(AllottedGeometry, ArrangedScratch);
    const int32 MaxLayer = PaintArrangedChildren(Args, ArrangedScratch, MyCullingRect, OutDrawElements,
                                                 LayerId, InWidgetStyle, bParentEnabled);
    ArrangedScratch.Reset();
    return MaxLayer;
}

int32 SPanel::PaintArrangedChildren(const FPaintArgs& Args, const FArrangedChildren& ArrangedChildren,
                                    const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
                                    const int32 LayerId, const FWidgetStyle& InWidgetStyle,
                                    const bool bParentEnabled) const
{
    const FPaintArgs ChildArgs = Args.WithNewParent(this);
    const FWidgetStyle ChildStyle = FWidgetStyle(InWidgetStyle).BlendOpacity(GetRenderOpacity());
    int32 MaxLayer = LayerId;
    for (int32 Index = 0; Index < ArrangedChildren.Num(); ++Index)
    {
        const FArrangedWidget& Child = ArrangedChildren[Index];
        const int32 ChildLayer =
            Child.Widget->Paint(ChildArgs, Child.Geometry, MyCullingRect, OutDrawElements, MaxLayer + 1,
                                ChildStyle, bParentEnabled);
        MaxLayer = FMath::Max(MaxLayer, ChildLayer);
    }
    return MaxLayer;
}

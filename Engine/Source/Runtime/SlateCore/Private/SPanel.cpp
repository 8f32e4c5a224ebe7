/*
 * Paints a panel by arranging its children into ArrangedScratch and feeding them in that order to
 * one FChildPainter, whose highest layer becomes the result. PaintArrangedChildren takes the list
 * as an argument, so it works on any arrangement, not just the scratch one.
 */
#include "SPanel.h"

int32 SPanel::OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry,
                      const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
                      const int32 LayerId, const FWidgetStyle& InWidgetStyle, const bool bParentEnabled) const
{
    // ArrangeChildren does not clear the list it fills, so entries from an earlier paint would
    // otherwise be painted again.
    ArrangedScratch.Reset();
    ArrangeChildren(AllottedGeometry, ArrangedScratch);
    const int32 MaxLayer = PaintArrangedChildren(Args, ArrangedScratch, MyCullingRect, OutDrawElements,
                                                 LayerId, InWidgetStyle, bParentEnabled);
    // Releases the references to the children but keeps the storage for the next paint.
    ArrangedScratch.Reset();
    return MaxLayer;
}

int32 SPanel::PaintArrangedChildren(const FPaintArgs& Args, const FArrangedChildren& ArrangedChildren,
                                    const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
                                    const int32 LayerId, const FWidgetStyle& InWidgetStyle,
                                    const bool bParentEnabled) const
{
    FChildPainter Painter(*this, Args, MyCullingRect, OutDrawElements, LayerId, InWidgetStyle,
                          bParentEnabled);
    // The element list draws equal layers in submission order, so on a shared layer a later child
    // covers an earlier one.
    for (int32 Index = 0; Index < ArrangedChildren.Num(); ++Index)
    {
        Painter.Paint(*ArrangedChildren[Index].Widget, ArrangedChildren[Index].Geometry);
    }
    return Painter.GetMaxLayer();
}

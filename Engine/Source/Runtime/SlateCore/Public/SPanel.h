#pragma once

#include "ArrangedChildren.h"
#include "CoreMinimal.h"
#include "SWidget.h"

// A widget that places children. Its paint arranges them and paints each in order, every child on the layer
// after the highest one used so far, so later children draw over earlier ones. Children inherit the panel's
// render opacity through the widget style.
class SPanel : public SWidget
{
public:
    int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect,
                  FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle,
                  bool bParentEnabled) const override;

protected:
    // Room to arrange Count children, for a panel that makes room for them.
    void ReserveArranged(const int32 Count) { ArrangedScratch.Reserve(Count); }
    int32 PaintArrangedChildren(const FPaintArgs& Args, const FArrangedChildren& ArrangedChildren,
                                const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
                                int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const;
    // Paints a panel's children one after another, each on the layer after the highest one used so far.
    class FChildPainter
    {
    public:
        FChildPainter(const SPanel& Panel, const FPaintArgs& Args, const FSlateRect& InCullingRect,
                      FSlateWindowElementList& InDrawElements, const int32 LayerId,
                      const FWidgetStyle& InWidgetStyle, const bool bInParentEnabled)
            : ChildArgs(Args.WithNewParent(&Panel)), CullingRect(InCullingRect), DrawElements(InDrawElements),
              ChildStyle(FWidgetStyle(InWidgetStyle).BlendOpacity(Panel.GetRenderOpacity())),
              MaxLayer(LayerId), bParentEnabled(bInParentEnabled)
        {
        }

        void Paint(const SWidget& Child, const FGeometry& ChildGeometry)
        {
            const int32 ChildLayer = Child.Paint(ChildArgs, ChildGeometry, CullingRect, DrawElements,
                                                 MaxLayer + 1, ChildStyle, bParentEnabled);
            MaxLayer = FMath::Max(MaxLayer, ChildLayer);
        }
        int32 GetMaxLayer() const { return MaxLayer; }

    private:
        const FPaintArgs ChildArgs;
        const FSlateRect& CullingRect;
        FSlateWindowElementList& DrawElements;
        const FWidgetStyle ChildStyle;
        int32 MaxLayer;
        const bool bParentEnabled;
    };

private:
    // Reused by every paint, so arranging allocates nothing in steady frames; emptied after each paint so
    // that it keeps no child alive.
    mutable FArrangedChildren ArrangedScratch;
};

/*
 * Draws a widget tree into an element list, starting from its root. DrawWindow runs both passes in
 * the order they need: Prepass refreshes the desired sizes, then Paint arranges and paints with
 * them. A caller using the two separately must keep that order.
 */
#include "SlateDrawer.h"

#include "SWidget.h"

void FSlateDrawer::Prepass(const TSharedRef<SWidget>& Root, const float LayoutScale)
{
    Root->SlatePrepass(LayoutScale);
}

int32 FSlateDrawer::Paint(const TSharedRef<SWidget>& Root, const FVector2D& WindowSize,
                          FSlateWindowElementList& OutDrawElements, const int32 LayerId)
{
    // The drawer stands in for the root's parent: it gives the root the window and applies its render
    // transform.
    const FGeometry RootGeometry =
        FGeometry::MakeRoot(WindowSize).MakeChild(Root.Get(), FVector2D(0.0, 0.0), WindowSize);
    const FSlateRect CullingRect(0.f, 0.f, static_cast<float>(WindowSize.X),
                                 static_cast<float>(WindowSize.Y));
    // The root has no parent to inherit from, so it starts with a default style and counts as
    // enabled.
    return Root->Paint(FPaintArgs(), RootGeometry, CullingRect, OutDrawElements, LayerId, FWidgetStyle(),
                       true);
}

int32 FSlateDrawer::DrawWindow(const TSharedRef<SWidget>& Root, const FVector2D& WindowSize,
                               FSlateWindowElementList& OutDrawElements, const int32 LayerId)
{
    Prepass(Root);
    return Paint(Root, WindowSize, OutDrawElements, LayerId);
}

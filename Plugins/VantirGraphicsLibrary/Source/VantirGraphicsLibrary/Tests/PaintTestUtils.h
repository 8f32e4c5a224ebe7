#pragma once

#include "CoreMinimal.h"
#include "PaintArgs.h"
#include "SWidget.h"
#include "SlateRect.h"
#include "SlateWindowElementList.h"
#include "WidgetStyle.h"

// Paints one widget over a box of LocalSize whose top-left corner sits at WindowPosition, into a fresh list.
inline void PaintWidget(const SWidget& Widget, FSlateWindowElementList& OutList, const FVector2D& LocalSize,
                        const FVector2D& WindowPosition = FVector2D(0.0, 0.0), const int32 LayerId = 0,
                        const FWidgetStyle& Style = FWidgetStyle())
{
    OutList.Reset();
    const FGeometry Geometry =
        FGeometry::MakeRoot(LocalSize, FSlateRenderTransform(FVector2f(WindowPosition)));
    Widget.Paint(FPaintArgs(), Geometry, FSlateRect(), OutList, LayerId, Style, true);
}

// A line element's points in window space.
inline TArray<FVector2D> WindowPoints(const FSlateDrawElement& Element)
{
    TArray<FVector2D> Points;
    for (const FVector2f& Point : Element.GetPoints())
    {
        Points.Add(FVector2D(Element.GetRenderTransform().TransformPoint(Point)));
    }
    return Points;
}

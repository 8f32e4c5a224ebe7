#pragma once

#include "CoreMinimal.h"
#include "PaintGeometry.h"
#include "SlateRenderTransform.h"

class SWidget;

// The space a widget was given: a local size and the transform from its local space to the window (the
// layout offsets and every render transform of it and its parents). The layout scale is 1 throughout.
// Sizes and positions are kept in single precision and read back widened to FVector2D.
class FGeometry
{
public:
    FGeometry() = default;
    static FGeometry MakeRoot(const FVector2D& LocalSize, const FSlateRenderTransform& LocalToWindow = {});

    // A child placed at LocalOffset with ChildSize in this geometry's space.
    FGeometry MakeChild(const FVector2D& LocalOffset, const FVector2D& ChildSize) const;
    // The same with a render transform about a pivot (a fraction of ChildSize): a child point p lands at
    // LocalOffset + Pivot + (p - Pivot) * M + T.
    FGeometry MakeChild(const FVector2D& LocalOffset, const FVector2D& ChildSize,
                        const FSlateRenderTransform& RenderTransform,
                        const FVector2D& RenderTransformPivot) const;
    // The same with the child widget's own render transform and pivot, when it has one.
    FGeometry MakeChild(const SWidget& ChildWidget, const FVector2D& LocalOffset,
                        const FVector2D& ChildSize) const;

    FVector2D GetLocalSize() const { return FVector2D(Size); }
    // The window position of the local origin, from the accumulated render transform.
    FVector2D GetAbsolutePosition() const { return FVector2D(LocalToWindow.GetTranslation()); }
    // The local size taken through the accumulated render transform.
    FVector2D GetAbsoluteSize() const { return FVector2D(LocalToWindow.TransformVector(Size)); }
    const FSlateRenderTransform& GetAccumulatedRenderTransform() const { return LocalToWindow; }

    // The whole widget rectangle with its accumulated transform.
    FPaintGeometry ToPaintGeometry() const { return FPaintGeometry(LocalToWindow, Size, Scale); }
    // A rectangle inside the widget, in its local space.
    FPaintGeometry ToPaintGeometry(const FVector2D& LocalOffset, const FVector2D& LocalSize) const;

    // Accumulated layout scale, kept public like the engine's.
    float Scale = 1.f;

private:
    FVector2f Size = FVector2f(0.f, 0.f);
    FSlateRenderTransform LocalToWindow;
};

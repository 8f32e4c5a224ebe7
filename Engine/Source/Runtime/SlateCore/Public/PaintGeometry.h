#pragma once

#include "CoreMinimal.h"
#include "SlateRenderTransform.h"

// Where an element is drawn: a rectangle of a local size under a transform from local space to the window.
struct FPaintGeometry
{
    FPaintGeometry() = default;
    // The draw scale is taken for the callers' sake; the transform already holds any scaling.
    FPaintGeometry(const FSlateRenderTransform& InLocalToWindow, const FVector2f& InLocalSize, float)
        : LocalToWindow(InLocalToWindow), LocalSize(InLocalSize)
    {
    }
    // An unrotated box at an absolute (window) position with an absolute size; DrawScale scales local units.
    FPaintGeometry(const FVector2D& AbsolutePosition, const FVector2D& AbsoluteSize, const float InDrawScale)
        : LocalToWindow(InDrawScale, FVector2f(AbsolutePosition)),
          LocalSize(FVector2f(AbsoluteSize) / (InDrawScale != 0.f ? InDrawScale : 1.f))
    {
    }

    const FSlateRenderTransform& GetAccumulatedRenderTransform() const { return LocalToWindow; }
    const FVector2f& GetLocalSizef() const { return LocalSize; }

private:
    FSlateRenderTransform LocalToWindow;
    FVector2f LocalSize = FVector2f(0.f, 0.f);
};

#pragma once

#include "CoreMinimal.h"
#include "SlateRenderTransform.h"

// Where an element is drawn: a rectangle of a local size under a transform from local space to the window.
struct FPaintGeometry
{
    FPaintGeometry() = default;
    FPaintGeometry(const FSlateRenderTransform& InLocalToWindow, const FVector2f& InLocalSize,
                   const float InDrawScale)
        : LocalToWindow(InLocalToWindow), LocalSize(InLocalSize), DrawScale(InDrawScale)
    {
    }
    // An unrotated box at an absolute (window) position with an absolute size; DrawScale scales local units.
    FPaintGeometry(const FVector2D& AbsolutePosition, const FVector2D& AbsoluteSize, const float InDrawScale)
        : LocalToWindow(InDrawScale, FVector2f(AbsolutePosition)),
          LocalSize(FVector2f(AbsoluteSize) / (InDrawScale != 0.f ? InDrawScale : 1.f)),
          DrawScale(InDrawScale)
    {
    }

    const FSlateRenderTransform& GetAccumulatedRenderTransform() const { return LocalToWindow; }
    const FVector2f& GetLocalSizef() const { return LocalSize; }

private:
    FSlateRenderTransform LocalToWindow;
    FVector2f LocalSize = FVector2f(0.f, 0.f);
    float DrawScale = 1.f;
};

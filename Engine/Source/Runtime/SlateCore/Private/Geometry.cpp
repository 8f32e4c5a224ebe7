/*
 * Builds the chain of transforms that leads from a widget's local space to the window. MakeRoot
 * starts the chain, and each MakeChild puts its offset, and a render transform if there is one, in
 * front of the parent's LocalToWindow, so a child inherits what was applied above it. Scale is
 * passed down unchanged.
 */
#include "Geometry.h"

#include "SWidget.h"

FGeometry FGeometry::MakeRoot(const FVector2D& LocalSize, const FSlateRenderTransform& LocalToWindow)
{
    FGeometry Root;
    Root.Size = FVector2f(LocalSize);
    Root.LocalToWindow = LocalToWindow;
    return Root;
}

FGeometry FGeometry::MakeChild(const FVector2D& LocalOffset, const FVector2D& ChildSize) const
{
    FGeometry Child;
    Child.Scale = Scale;
    Child.Size = FVector2f(ChildSize);
    // The left operand applies first: the offset is in the parent's units and is then carried by
    // the parent's transform. Under a parent moved by (100, 50), an offset of (10, 5) ends at
    // (110, 55).
    Child.LocalToWindow = FSlateRenderTransform(FVector2f(LocalOffset)).Concatenate(LocalToWindow);
    return Child;
}

FGeometry FGeometry::MakeChild(const FVector2D& LocalOffset, const FVector2D& ChildSize,
                               const FSlateRenderTransform& RenderTransform,
                               const FVector2D& RenderTransformPivot) const
{
    const FVector2f ChildSizef(ChildSize);
    // The pivot is a fraction of the child's size: (0.5, 0.5) of 20 by 10 is (10, 5).
    const FVector2f Pivot = FVector2f(RenderTransformPivot) * ChildSizef;
    // Move the pivot to the origin, transform, move it back, then place the child in its parent.
    const FSlateRenderTransform AboutPivot =
        FSlateRenderTransform(-Pivot)
            .Concatenate(RenderTransform)
            .Concatenate(FSlateRenderTransform(Pivot + FVector2f(LocalOffset)));
    FGeometry Child;
    Child.Scale = Scale;
    Child.Size = ChildSizef;
    Child.LocalToWindow = AboutPivot.Concatenate(LocalToWindow);
    return Child;
}

FGeometry FGeometry::MakeChild(const SWidget& ChildWidget, const FVector2D& LocalOffset,
                               const FVector2D& ChildSize) const
{
    const TOptional<FSlateRenderTransform>& RenderTransform = ChildWidget.GetRenderTransform();
    // The plain overload skips the pivot arithmetic for widgets without a render transform.
    if (RenderTransform.IsSet())
    {
        return MakeChild(LocalOffset, ChildSize, RenderTransform.GetValue(),
                         ChildWidget.GetRenderTransformPivot());
    }
    return MakeChild(LocalOffset, ChildSize);
}

FPaintGeometry FGeometry::ToPaintGeometry(const FVector2D& LocalOffset, const FVector2D& LocalSize) const
{
    return FPaintGeometry(FSlateRenderTransform(FVector2f(LocalOffset)).Concatenate(LocalToWindow),
                          FVector2f(LocalSize), Scale);
}

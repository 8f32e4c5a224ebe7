/*
 * Places one child inside the space its slot was given, working on each axis separately. Both
 * AlignChild overloads turn their enum into a number and share Align, and ArrangeAlignedChild
 * combines the two results into a child geometry. The child's desired size is read here, not
 * computed, so it must already be up to date.
 */
#include "LayoutUtils.h"

#include "ArrangedChildren.h"
#include "Geometry.h"
#include "SWidget.h"

namespace
{
// Alignment 0 fills, 1 is the start, 2 the centre, 3 the end.
FAlignmentArrangeResult Align(const float AllottedSize, const float ChildDesiredSize,
                              const float PaddingStart, const float PaddingEnd, const int32 Alignment)
{
    // Padding larger than the slot leaves 0 and not a negative size: 10 - 8 - 8 becomes 0.
    const float Space = FMath::Max(0.f, AllottedSize - PaddingStart - PaddingEnd);
    if (Alignment == 0)
    {
        return {PaddingStart, Space};
    }
    // A child that wants more than the space is cut down to it and so stays inside the padding.
    const float Size = FMath::Min(ChildDesiredSize, Space);
    switch (Alignment)
    {
    case 2:
        // With 100 allotted, padding of 5 and 5 and a child of 20: 5 + (90 - 20) / 2 = 40.
        return {PaddingStart + (Space - Size) * 0.5f, Size};
    case 3:
        // The same numbers give 5 + 90 - 20 = 75.
        return {PaddingStart + Space - Size, Size};
    default:
        return {PaddingStart, Size};
    }
}
} // namespace

FAlignmentArrangeResult AlignChild(const float AllottedSize, const float ChildDesiredSize,
                                   const float PaddingStart, const float PaddingEnd,
                                   const EHorizontalAlignment Alignment)
{
    // Relies on the enum values running from fill to end as 0 to 3.
    return Align(AllottedSize, ChildDesiredSize, PaddingStart, PaddingEnd, static_cast<int32>(Alignment));
}

FAlignmentArrangeResult AlignChild(const float AllottedSize, const float ChildDesiredSize,
                                   const float PaddingStart, const float PaddingEnd,
                                   const EVerticalAlignment Alignment)
{
    return Align(AllottedSize, ChildDesiredSize, PaddingStart, PaddingEnd, static_cast<int32>(Alignment));
}

void ArrangeAlignedChild(const FGeometry& AllottedGeometry, const TSharedRef<SWidget>& Child,
                         const FMargin& Padding, const EHorizontalAlignment HorizontalAlignment,
                         const EVerticalAlignment VerticalAlignment, FArrangedChildren& ArrangedChildren)
{
    const FVector2D Size = AllottedGeometry.GetLocalSize();
    const FVector2D Desired = Child->GetDesiredSize();
    const FAlignmentArrangeResult X = AlignChild(static_cast<float>(Size.X), static_cast<float>(Desired.X),
                                                 Padding.Left, Padding.Right, HorizontalAlignment);
    const FAlignmentArrangeResult Y = AlignChild(static_cast<float>(Size.Y), static_cast<float>(Desired.Y),
                                                 Padding.Top, Padding.Bottom, VerticalAlignment);
    // This MakeChild overload also applies the child's render transform, which does not affect the
    // space computed above.
    ArrangedChildren.AddWidget(Child, AllottedGeometry.MakeChild(Child.Get(), FVector2D(X.Offset, Y.Offset),
                                                                 FVector2D(X.Size, Y.Size)));
}

#include "LayoutUtils.h"

namespace
{
// Alignment 0 fills, 1 is the start, 2 the centre, 3 the end.
FAlignmentArrangeResult Align(const float AllottedSize, const float ChildDesiredSize,
                              const float PaddingStart, const float PaddingEnd, const int32 Alignment)
{
    const float Space = FMath::Max(0.f, AllottedSize - PaddingStart - PaddingEnd);
    if (Alignment == 0)
    {
        return {PaddingStart, Space};
    }
    const float Size = FMath::Min(ChildDesiredSize, Space);
    switch (Alignment)
    {
    case 2:
        return {PaddingStart + (Space - Size) * 0.5f, Size};
    case 3:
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
    return Align(AllottedSize, ChildDesiredSize, PaddingStart, PaddingEnd, static_cast<int32>(Alignment));
}

FAlignmentArrangeResult AlignChild(const float AllottedSize, const float ChildDesiredSize,
                                   const float PaddingStart, const float PaddingEnd,
                                   const EVerticalAlignment Alignment)
{
    return Align(AllottedSize, ChildDesiredSize, PaddingStart, PaddingEnd, static_cast<int32>(Alignment));
}

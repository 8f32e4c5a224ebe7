#pragma once

#include "CoreMinimal.h"
#include "SlateEnums.h"

class FArrangedChildren;
class FGeometry;
class SWidget;

// Where a child lands along one axis of the space its slot gives it.
struct FAlignmentArrangeResult
{
    float Offset = 0.f;
    float Size = 0.f;
};

// Fill takes the space inside the padding; the other alignments keep the child's desired size, clipped to
// that space, at its start, centre or end.
FAlignmentArrangeResult AlignChild(float AllottedSize, float ChildDesiredSize, float PaddingStart,
                                   float PaddingEnd, EHorizontalAlignment Alignment);
FAlignmentArrangeResult AlignChild(float AllottedSize, float ChildDesiredSize, float PaddingStart,
                                   float PaddingEnd, EVerticalAlignment Alignment);

// Arranges Child over the whole of AllottedGeometry's local box, inside Padding, by the two alignments.
void ArrangeAlignedChild(const FGeometry& AllottedGeometry, const TSharedRef<SWidget>& Child,
                         const FMargin& Padding, EHorizontalAlignment HorizontalAlignment,
                         EVerticalAlignment VerticalAlignment, FArrangedChildren& ArrangedChildren);

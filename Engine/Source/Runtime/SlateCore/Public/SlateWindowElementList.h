#pragma once

#include "CoreMinimal.h"
#include "SlateDrawElement.h"

// The elements of one frame. Reset() keeps every element's storage (point arrays and strings included), so a
// frame that draws what the last one drew allocates nothing.
class FSlateWindowElementList
{
public:
    FSlateWindowElementList() = default;
    FSlateWindowElementList(const FSlateWindowElementList&) = delete;
    FSlateWindowElementList& operator=(const FSlateWindowElementList&) = delete;

    void Reset();

    // Elements in submission order.
    int32 Num() const { return NumElements; }
    const FSlateDrawElement& GetElement(const int32 Index) const;

    // Elements in drawing order: by layer, then by submission. Valid until the next change to the list.
    const TArray<const FSlateDrawElement*>& GetSortedElements() const;

    // A fresh element at the end; what it held in an earlier frame is kept only as capacity.
    FSlateDrawElement& AddUninitialized();

private:
    TArray<FSlateDrawElement> Elements;
    int32 NumElements = 0;
    mutable TArray<const FSlateDrawElement*> SortedElements;
    mutable bool bSortedValid = false;
};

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
    // Room for NumElements elements in a frame, sorted ones included, made before a frame needs it.
    void Reserve(int32 NumElements);
    // The line elements (point arrays) of this frame.
    int32 NumLines() const { return NumPointSets; }
    // Room for the points of NumLines line elements of up to PointsPerLine points each in a frame.
    void ReserveLines(int32 NumLines, int32 PointsPerLine);

private:
    friend class FSlateDrawElement;

    // The next point array or text of this frame, emptied, with the storage it had in earlier frames.
    int32 AddPoints();
    int32 AddText();
    TArray<FVector2f>& GetPointsStorage(const int32 Index) { return PointSets[Index]; }
    const TArray<FVector2f>& GetPointsStorage(const int32 Index) const { return PointSets[Index]; }
    FString& GetTextStorage(const int32 Index) { return Texts[Index]; }
    const FString& GetTextStorage(const int32 Index) const { return Texts[Index]; }

    TArray<FSlateDrawElement> Elements;
    int32 NumElements = 0;
    TArray<TArray<FVector2f>> PointSets;
    int32 NumPointSets = 0;
    TArray<FString> Texts;
    int32 NumTexts = 0;
    mutable TArray<const FSlateDrawElement*> SortedElements;
    mutable bool bSortedValid = false;
};

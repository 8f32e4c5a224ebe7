/*
 * Stores one window's draw elements with their points and text, and sorts them by layer on demand.
 * Reset only rewinds the counters; the arrays keep their entries, and the Add functions hand these
 * out again before growing. Entries at or past a counter are therefore leftovers, not content.
 */
#include "SlateWindowElementList.h"

#include <algorithm>

void FSlateWindowElementList::Reset()
{
    NumElements = 0;
    NumPointSets = 0;
    NumTexts = 0;
    bSortedValid = false;
}

const FSlateDrawElement& FSlateWindowElementList::GetElement(const int32 Index) const
{
    // Checked against NumElements, not the array size, which also counts leftovers.
    check(Index >= 0 && Index < NumElements);
    return Elements[Index];
}

FSlateDrawElement& FSlateWindowElementList::AddUninitialized()
{
    // The sorted list points into Elements, and growing that array may move it.
    bSortedValid = false;
    if (NumElements == Elements.Num())
    {
        // Set once per entry; recycled elements already have their owner.
        Elements.AddDefaulted_GetRef().Owner = this;
    }
    // The reference holds only until Elements next grows, so finish one element before adding
    // another.
    return Elements[NumElements++];
}

void FSlateWindowElementList::Reserve(const int32 NumElements)
{
    Elements.Reserve(NumElements);
    SortedElements.Reserve(NumElements);
}

void FSlateWindowElementList::ReserveLines(const int32 NumLines, const int32 PointsPerLine)
{
    if (PointSets.Num() < NumLines)
    {
        PointSets.SetNum(NumLines);
    }
    for (int32 Index = 0; Index < NumLines; ++Index)
    {
        PointSets[Index].Reserve(PointsPerLine);
    }
}

int32 FSlateWindowElementList::AddPoints()
{
    if (NumPointSets == PointSets.Num())
    {
        PointSets.AddDefaulted();
    }
    // A recycled set still holds its earlier points; this empties it and keeps its memory.
    PointSets[NumPointSets].Reset();
    return NumPointSets++;
}

int32 FSlateWindowElementList::AddText()
{
    if (NumTexts == Texts.Num())
    {
        Texts.AddDefaulted();
    }
    Texts[NumTexts].Reset();
    return NumTexts++;
}

const TArray<const FSlateDrawElement*>& FSlateWindowElementList::GetSortedElements() const
{
    // Sorted once and reused until an element is added or the list is reset. Layers 2, 1, 2 come
    // out as elements 1, 0, 2.
    if (!bSortedValid)
    {
        SortedElements.Reset(NumElements);
        for (int32 Index = 0; Index < NumElements; ++Index)
        {
            SortedElements.Add(&Elements[Index]);
        }
        // Elements live in one array, so the address orders equal layers by submission; the order is total
        // and std::sort (which, unlike std::stable_sort, allocates nothing) gives the stable result.
        std::sort(SortedElements.GetData(), SortedElements.GetData() + SortedElements.Num(),
                  [](const FSlateDrawElement* A, const FSlateDrawElement* B)
                  { return A->GetLayer() != B->GetLayer() ? A->GetLayer() < B->GetLayer() : A < B; });
        bSortedValid = true;
    }
    return SortedElements;
}

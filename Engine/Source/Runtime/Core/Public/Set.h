/*
 * Keeps unique elements in an array; the list constructor goes through Add, whose search before
 * appending rejects duplicates. The cost of a lookup or insertion grows with the number of
 * elements.
 */
#pragma once

#include "Array.h"
#include "CoreTypes.h"

// A small set: elements compared with ==, kept in insertion order, linear lookups.
template <typename T> class TSet
{
public:
    TSet() = default;
    // Repeats in the list collapse onto the first: {1, 2, 1} gives 1, 2.
    TSet(std::initializer_list<T> Init)
    {
        for (const T& Element : Init)
        {
            Add(Element);
        }
    }

    int32 Num() const { return Elements.Num(); }
    bool IsEmpty() const { return Elements.IsEmpty(); }
    void Empty(const int32 Slack = 0) { Elements.Empty(Slack); }
    void Reset() { Elements.Reset(); }
    void Add(const T& Element, bool* bIsAlreadyInSet = nullptr)
    {
        const bool bPresent = Elements.Contains(Element);
        if (!bPresent)
        {
            Elements.Add(Element);
        }
        if (bIsAlreadyInSet)
        {
            *bIsAlreadyInSet = bPresent;
        }
    }
    bool Contains(const T& Element) const { return Elements.Contains(Element); }
    const T* Find(const T& Element) const { return Elements.FindByKey(Element); }
    int32 Remove(const T& Element) { return Elements.Remove(Element); }
    TArray<T> Array() const { return Elements; }

    // Gives write access to the elements; changing one to equal another would break uniqueness, as
    // nothing checks it afterwards.
    auto begin() { return Elements.begin(); }
    auto end() { return Elements.end(); }
    auto begin() const { return Elements.begin(); }
    auto end() const { return Elements.end(); }

private:
    TArray<T> Elements;
};

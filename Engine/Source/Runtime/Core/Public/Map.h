/*
 * Holds key-value pairs in one array and searches it from the front for each lookup. Both
 * insertion paths call Find before appending, which is what keeps keys unique. Find, Add and
 * FindOrAdd hand out pointers or references into that array, so these should not be held across an
 * insertion or removal.
 */
#pragma once

#include "Array.h"
#include "CoreTypes.h"
#include "Tuple.h"

#include <utility>

// A small associative array: keys compared with ==, pairs kept in insertion order (removal keeps the order
// of the rest). Lookups are linear, which suits the few dozen entries it is used for.
template <typename KeyType, typename ValueType> class TMap
{
public:
    using ElementType = TPair<KeyType, ValueType>;

    int32 Num() const { return Pairs.Num(); }
    void Empty(const int32 Slack = 0) { Pairs.Empty(Slack); }

    // Replaces the value of an existing key.
    ValueType& Add(const KeyType& Key, ValueType Value)
    {
        // Overwriting in place leaves the pair at its first position: adding A, B, then A again
        // still lists A before B.
        if (ValueType* Existing = Find(Key))
        {
            *Existing = std::move(Value);
            return *Existing;
        }
        return Pairs[Pairs.Emplace(Key, std::move(Value))].Value;
    }
    // Resets the value of an existing key to ValueType{}; FindOrAdd leaves it as it was.
    ValueType& Add(const KeyType& Key) { return Add(Key, ValueType{}); }
    ValueType& FindOrAdd(const KeyType& Key)
    {
        if (ValueType* Existing = Find(Key))
        {
            return *Existing;
        }
        return Pairs[Pairs.Emplace(Key, ValueType{})].Value;
    }
    ValueType* Find(const KeyType& Key)
    {
        for (ElementType& Pair : Pairs)
        {
            if (Pair.Key == Key)
            {
                return &Pair.Value;
            }
        }
        return nullptr;
    }
    const ValueType* Find(const KeyType& Key) const
    {
        for (const ElementType& Pair : Pairs)
        {
            if (Pair.Key == Key)
            {
                return &Pair.Value;
            }
        }
        return nullptr;
    }
    // Returns a copy, so changing it does not touch the map. A missing key gives ValueType{},
    // which looks the same as a stored default; Find tells the two apart.
    ValueType FindRef(const KeyType& Key) const
    {
        const ValueType* Found = Find(Key);
        return Found ? *Found : ValueType{};
    }
    bool Contains(const KeyType& Key) const { return Find(Key) != nullptr; }
    int32 Remove(const KeyType& Key)
    {
        return Pairs.RemoveAll([&Key](const ElementType& Pair) { return Pair.Key == Key; });
    }

    int32 GetKeys(TArray<KeyType>& OutKeys) const
    {
        OutKeys.Reset();
        for (const ElementType& Pair : Pairs)
        {
            OutKeys.Add(Pair.Key);
        }
        return OutKeys.Num();
    }

private:
    TArray<ElementType> Pairs;
};

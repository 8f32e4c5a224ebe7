/*
 * Wraps std::vector behind int32 indices, with bounds checks that abort on misuse. Searches report
 * INDEX_NONE or a null pointer when nothing matches, and the other lookups are built on them.
 * Methods that add elements return the index of the first new one or a reference to it. Several
 * removal methods end in ShrinkIfAllowed, which may reallocate, so pointers, references and
 * iterators into the array should not be kept across calls that change its size.
 */
#pragma once

#include "CoreTypes.h"

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

// Growable array with the engine's member names. Indices and counts are int32.
// AllocatorType is a standard allocator for the elements (TRecyclingAllocator for storage that is made and
// dropped over and over).
template <typename T, typename AllocatorType = std::allocator<T>> class TArray
{
public:
    using ElementType = T;
    using iterator = typename std::vector<T, AllocatorType>::iterator;
    using const_iterator = typename std::vector<T, AllocatorType>::const_iterator;

    TArray() = default;
    TArray(std::initializer_list<T> Init) : Data(Init) {}
    // Copies the elements, so the caller keeps ownership of the memory at Ptr.
    TArray(const T* Ptr, int32 Count) : Data(Ptr, Ptr + Count) {}
    // Taking the vector by value lets a caller move one in without copying its elements.
    explicit TArray(std::vector<T, AllocatorType> From) : Data(std::move(From)) {}

    // The size is narrowed to int32, so the element count must stay within that range for indices
    // to be right.
    int32 Num() const { return static_cast<int32>(Data.size()); }
    bool IsEmpty() const { return Data.empty(); }
    int32 Max() const { return static_cast<int32>(Data.capacity()); }
    bool IsValidIndex(const int32 Index) const { return Index >= 0 && Index < Num(); }

    T* GetData() { return Data.data(); }
    const T* GetData() const { return Data.data(); }

    T& operator[](const int32 Index)
    {
        check(IsValidIndex(Index));
        return Data[static_cast<size_t>(Index)];
    }
    const T& operator[](const int32 Index) const
    {
        check(IsValidIndex(Index));
        return Data[static_cast<size_t>(Index)];
    }

    // Counts back from the end: with 5 elements, Last(1) is index 3. On an empty array the index
    // comes out as -1 and the check in operator[] aborts.
    T& Last(const int32 IndexFromTheEnd = 0) { return (*this)[Num() - IndexFromTheEnd - 1]; }
    const T& Last(const int32 IndexFromTheEnd = 0) const { return (*this)[Num() - IndexFromTheEnd - 1]; }

    T Pop(const bool bAllowShrinking = true)
    {
        // The value must be moved out before pop_back destroys the element. Last() also supplies
        // the check against an empty array.
        T Result = std::move(Last());
        Data.pop_back();
        ShrinkIfAllowed(bAllowShrinking);
        return Result;
    }

    int32 Add(const T& Item)
    {
        Data.push_back(Item);
        return Num() - 1;
    }
    int32 Add(T&& Item)
    {
        Data.push_back(std::move(Item));
        return Num() - 1;
    }
    template <typename... ArgTypes> int32 Emplace(ArgTypes&&... Args)
    {
        Data.emplace_back(std::forward<ArgTypes>(Args)...);
        return Num() - 1;
    }
    // Searches linearly with ==, so each call costs O(Num). A duplicate is not added; the index of
    // the first equal element is returned instead.
    int32 AddUnique(const T& Item)
    {
        const int32 Existing = Find(Item);
        return Existing != INDEX_NONE ? Existing : Add(Item);
    }
    // Value-initialised elements: zero for scalars, the default constructor for classes.
    int32 AddDefaulted(const int32 Count = 1)
    {
        // Taken before the resize, since the old count is the index of the first new element.
        const int32 First = Num();
        Data.resize(static_cast<size_t>(First + Count));
        return First;
    }
    // The reference holds only until the storage is next reallocated.
    T& AddDefaulted_GetRef() { return Data.emplace_back(); }

    int32 Insert(const T& Item, const int32 Index)
    {
        // Index may equal Num(), which appends; otherwise later elements move up by one.
        check(Index >= 0 && Index <= Num());
        Data.insert(Data.begin() + Index, Item);
        return Index;
    }
    int32 Insert(T&& Item, const int32 Index)
    {
        check(Index >= 0 && Index <= Num());
        Data.insert(Data.begin() + Index, std::move(Item));
        return Index;
    }
    int32 Insert(const TArray& Items, const int32 Index)
    {
        check(Index >= 0 && Index <= Num());
        Data.insert(Data.begin() + Index, Items.Data.begin(), Items.Data.end());
        return Index;
    }

    void RemoveAt(const int32 Index, const int32 Count = 1, const bool bAllowShrinking = true)
    {
        // A Count of 0 is accepted and removes nothing. Elements after the hole move down, so the
        // order is kept at O(Num) cost.
        check(Count >= 0 && Index >= 0 && Index + Count <= Num());
        Data.erase(Data.begin() + Index, Data.begin() + Index + Count);
        ShrinkIfAllowed(bAllowShrinking);
    }
    // Fills the hole from the end of the array: O(Count), but the order of the others changes.
    void RemoveAtSwap(const int32 Index, const int32 Count = 1, const bool bAllowShrinking = true)
    {
        check(Count >= 0 && Index >= 0 && Index + Count <= Num());
        // Moves no more elements than exist behind the hole. Removing 2 at index 7 from 10
        // elements gives Tail = 1 and Moved = 1: element 9 goes to index 7 and the size becomes 8.
        // The source starts at or after the end of the hole, so the two ranges never overlap.
        const int32 Tail = Num() - (Index + Count);
        const int32 Moved = std::min(Count, Tail);
        for (int32 i = 0; i < Moved; ++i)
        {
            Data[static_cast<size_t>(Index + i)] = std::move(Data[static_cast<size_t>(Num() - Moved + i)]);
        }
        Data.resize(static_cast<size_t>(Num() - Count));
        ShrinkIfAllowed(bAllowShrinking);
    }
    // Removes every equal element and returns how many there were; RemoveSingle stops at the
    // first.
    int32 Remove(const T& Item)
    {
        return RemoveAll([&Item](const T& Element) { return Element == Item; });
    }
    int32 RemoveSingle(const T& Item)
    {
        const int32 Index = Find(Item);
        if (Index == INDEX_NONE)
        {
            return 0;
        }
        RemoveAt(Index);
        return 1;
    }
    template <typename Predicate> int32 RemoveAll(const Predicate& Pred)
    {
        // remove_if packs the kept elements at the front in their old order, and the erase then
        // drops the leftover tail. Capacity is unchanged, because this path does not call
        // ShrinkIfAllowed.
        const auto NewEnd = std::remove_if(Data.begin(), Data.end(), Pred);
        const int32 Removed = static_cast<int32>(Data.end() - NewEnd);
        Data.erase(NewEnd, Data.end());
        return Removed;
    }

    void Reserve(const int32 Count)
    {
        // A negative count would turn into a huge size_t, so zero and negative requests do
        // nothing.
        if (Count > 0)
        {
            Data.reserve(static_cast<size_t>(Count));
        }
    }
    // Removes every element; the storage becomes exactly Slack elements.
    void Empty(const int32 Slack = 0)
    {
        Data.clear();
        // clear() keeps the capacity, so swapping with a temporary vector is what frees the old
        // block. When the capacity already matches Slack, the block is reused.
        if (static_cast<size_t>(Slack) != Data.capacity())
        {
            std::vector<T, AllocatorType>().swap(Data);
            Reserve(Slack);
        }
    }
    // Removes every element and keeps the storage (at least NewSize elements).
    void Reset(const int32 NewSize = 0)
    {
        Data.clear();
        // Grows like Add does, so that a size that creeps up a little each frame reallocates only now and
        // then.
        if (static_cast<size_t>(NewSize) > Data.capacity())
        {
            // With a capacity of 100, Reset(101) asks for 200, while Reset(500) asks for 500.
            Reserve(std::max(NewSize, static_cast<int32>(2 * Data.capacity())));
        }
    }
    void SetNum(const int32 NewNum, const bool bAllowShrinking = true)
    {
        check(NewNum >= 0);
        // Growing value-initialises the new elements; shrinking destroys those past NewNum.
        // Elements below both sizes keep their values.
        Data.resize(static_cast<size_t>(NewNum));
        ShrinkIfAllowed(bAllowShrinking);
    }
    void SetNumZeroed(const int32 NewNum, const bool bAllowShrinking = true)
    {
        SetNum(NewNum, bAllowShrinking);
    }
    // Replaces the whole contents with Count copies of Value.
    void Init(const T& Value, const int32 Count) { Data.assign(static_cast<size_t>(Count), Value); }

    bool Contains(const T& Item) const { return Find(Item) != INDEX_NONE; }
    int32 Find(const T& Item) const
    {
        for (int32 Index = 0; Index < Num(); ++Index)
        {
            if (Data[static_cast<size_t>(Index)] == Item)
            {
                return Index;
            }
        }
        return INDEX_NONE;
    }
    bool Find(const T& Item, int32& OutIndex) const
    {
        OutIndex = Find(Item);
        return OutIndex != INDEX_NONE;
    }
    // Compares elements with the key directly, so a lookup needs no temporary T, just an
    // operator== between the two types.
    template <typename KeyType> int32 IndexOfByKey(const KeyType& Key) const
    {
        for (int32 Index = 0; Index < Num(); ++Index)
        {
            if (Data[static_cast<size_t>(Index)] == Key)
            {
                return Index;
            }
        }
        return INDEX_NONE;
    }
    template <typename Predicate> int32 IndexOfByPredicate(const Predicate& Pred) const
    {
        for (int32 Index = 0; Index < Num(); ++Index)
        {
            if (Pred(Data[static_cast<size_t>(Index)]))
            {
                return Index;
            }
        }
        return INDEX_NONE;
    }
    // Returns a pointer into the array's own storage, or null when nothing matches.
    template <typename Predicate> T* FindByPredicate(const Predicate& Pred)
    {
        const int32 Index = IndexOfByPredicate(Pred);
        return Index == INDEX_NONE ? nullptr : &Data[static_cast<size_t>(Index)];
    }
    template <typename Predicate> const T* FindByPredicate(const Predicate& Pred) const
    {
        const int32 Index = IndexOfByPredicate(Pred);
        return Index == INDEX_NONE ? nullptr : &Data[static_cast<size_t>(Index)];
    }
    template <typename Predicate> bool ContainsByPredicate(const Predicate& Pred) const
    {
        return IndexOfByPredicate(Pred) != INDEX_NONE;
    }

    // Unstable, like the engine's introsort: equal elements may change places.
    void Sort() { std::sort(Data.begin(), Data.end()); }
    // Pred must be a strict "comes before" test that returns false for equal elements, as
    // std::sort requires.
    template <typename Predicate> void Sort(const Predicate& Pred)
    {
        std::sort(Data.begin(), Data.end(), Pred);
    }
    void StableSort() { std::stable_sort(Data.begin(), Data.end()); }
    template <typename Predicate> void StableSort(const Predicate& Pred)
    {
        std::stable_sort(Data.begin(), Data.end(), Pred);
    }

    void Append(const TArray& Other) { Data.insert(Data.end(), Other.Data.begin(), Other.Data.end()); }
    void Append(TArray&& Other)
    {
        Data.insert(Data.end(), std::make_move_iterator(Other.Data.begin()),
                    std::make_move_iterator(Other.Data.end()));
        // The moved-from elements are still in Other, so they are cleared to leave it empty.
        Other.Data.clear();
    }
    void Append(const T* Ptr, const int32 Count) { Data.insert(Data.end(), Ptr, Ptr + Count); }
    void Append(std::initializer_list<T> Items) { Data.insert(Data.end(), Items); }
    TArray& operator+=(const TArray& Other)
    {
        Append(Other);
        return *this;
    }

    bool operator==(const TArray& Other) const { return Data == Other.Data; }
    bool operator!=(const TArray& Other) const { return Data != Other.Data; }

    iterator begin() { return Data.begin(); }
    iterator end() { return Data.end(); }
    const_iterator begin() const { return Data.begin(); }
    const_iterator end() const { return Data.end(); }

private:
    // Gives storage back only when most of it (and more than 64 elements) is unused, so that a steady
    // add/remove pattern settles on one allocation, also when it empties the array now and then.
    void ShrinkIfAllowed(const bool bAllowShrinking)
    {
        if (!bAllowShrinking)
        {
            return;
        }
        // With a capacity of 100, a size of 20 leaves 80 unused, more than both 60 and 64, so
        // storage is released. At size 25 the slack is 75, which is not more than 75, and the
        // block stays.
        const size_t Size = Data.size();
        const size_t Slack = Data.capacity() - Size;
        if (Slack > 3 * Size && Slack > 64)
        {
            Data.shrink_to_fit();
        }
    }

    std::vector<T, AllocatorType> Data;
};

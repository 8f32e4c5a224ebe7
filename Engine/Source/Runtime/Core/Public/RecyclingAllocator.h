#pragma once

#include <cstddef>

// Blocks of memory that are given back are kept, by size, for the next request of that size instead of
// returning to the heap. Objects made and unmade over and over (play objects, their widgets and slots) then
// stop allocating once their peak count has been reached, and each is still constructed afresh. Only small
// blocks are kept; larger ones come from and go back to the heap. Sanitizer builds pass every block through
// to the heap, so that use after free is still caught.
struct FRecycledBlocks
{
    static void* Allocate(std::size_t Size);
    static void Free(void* Block, std::size_t Size);
    // Sets aside Count blocks of Size bytes before they are needed (where the most ever live is known). It
    // takes free blocks first, so on its own it leaves at least Count free, not Count more: two reservations
    // of one rounded size share their blocks unless an FScopedReservation holds them apart.
    static void Reserve(std::size_t Size, int Count);
    // Whether given-back blocks are kept at all (not in sanitizer builds).
    static bool Recycles();

    // While one lives on this thread, blocks given back wait apart from the free lists, and they join them
    // when the outermost one ends. The reservations made within it (Reserve, ReserveShared, ReserveObjects)
    // then make room for users alive together: each makes its own blocks, and those of one rounded size add
    // up instead of sharing.
    class FScopedReservation
    {
    public:
        FScopedReservation();
        ~FScopedReservation();
        FScopedReservation(const FScopedReservation&) = delete;
        FScopedReservation& operator=(const FScopedReservation&) = delete;
    };
};

// A standard allocator over FRecycledBlocks, for std::allocate_shared and the standard containers.
template <typename T> class TRecyclingAllocator
{
public:
    using value_type = T;

    TRecyclingAllocator() = default;
    template <typename U> TRecyclingAllocator(const TRecyclingAllocator<U>&) noexcept {}

    T* allocate(const std::size_t Count)
    {
        static_assert(alignof(T) <= alignof(std::max_align_t), "over-aligned types are not recycled");
        return static_cast<T*>(FRecycledBlocks::Allocate(Count * sizeof(T)));
    }
    void deallocate(T* const Block, const std::size_t Count) noexcept
    {
        FRecycledBlocks::Free(Block, Count * sizeof(T));
    }

    template <typename U> bool operator==(const TRecyclingAllocator<U>&) const noexcept { return true; }
};

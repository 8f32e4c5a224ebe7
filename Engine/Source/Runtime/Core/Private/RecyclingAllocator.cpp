#include "RecyclingAllocator.h"

#include <new>
#include <vector>

namespace
{
#if defined(__SANITIZE_ADDRESS__)
constexpr bool bRecycle = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool bRecycle = false;
#else
constexpr bool bRecycle = true;
#endif
#else
constexpr bool bRecycle = true;
#endif

// Sizes are rounded up to a multiple of the granule; one free list per rounded size.
constexpr std::size_t Granule = alignof(std::max_align_t);
constexpr std::size_t MaxRecycledSize = 16384;
constexpr std::size_t NumClasses = MaxRecycledSize / Granule;

struct FFreeBlock
{
    FFreeBlock* Next;
    // Set only while the block waits for the open reservations to end.
    std::size_t Class;
};
static_assert(sizeof(FFreeBlock) <= Granule, "a free block fits the smallest rounded size");

// Per thread, so that no lock is needed; a block freed on another thread simply joins that thread's list.
thread_local FFreeBlock* FreeLists[NumClasses] = {};
// The blocks given back while a reservation is open, of every size; and how many are open.
thread_local FFreeBlock* HeldBlocks = nullptr;
thread_local int OpenReservations = 0;

bool IsRecycled(const std::size_t Size)
{
    return bRecycle && Size > 0 && Size <= MaxRecycledSize;
}

std::size_t ClassOf(const std::size_t Size)
{
    return (Size + Granule - 1) / Granule - 1;
}
} // namespace

void* FRecycledBlocks::Allocate(const std::size_t Size)
{
    if (!IsRecycled(Size))
    {
        return ::operator new(Size);
    }
    const std::size_t Class = ClassOf(Size);
    if (FFreeBlock* const Block = FreeLists[Class])
    {
        FreeLists[Class] = Block->Next;
        return Block;
    }
    return ::operator new((Class + 1) * Granule);
}

void FRecycledBlocks::Free(void* const Block, const std::size_t Size)
{
    if (Block == nullptr)
    {
        return;
    }
    if (!IsRecycled(Size))
    {
        ::operator delete(Block);
        return;
    }
    const std::size_t Class = ClassOf(Size);
    FFreeBlock* const Free = static_cast<FFreeBlock*>(Block);
    if (OpenReservations > 0)
    {
        Free->Class = Class;
        Free->Next = HeldBlocks;
        HeldBlocks = Free;
        return;
    }
    Free->Next = FreeLists[Class];
    FreeLists[Class] = Free;
}

FRecycledBlocks::FScopedReservation::FScopedReservation()
{
    ++OpenReservations;
}

FRecycledBlocks::FScopedReservation::~FScopedReservation()
{
    if (--OpenReservations > 0)
    {
        return;
    }
    while (FFreeBlock* const Block = HeldBlocks)
    {
        HeldBlocks = Block->Next;
        Block->Next = FreeLists[Block->Class];
        FreeLists[Block->Class] = Block;
    }
}

bool FRecycledBlocks::Recycles()
{
    return bRecycle;
}

void FRecycledBlocks::Reserve(const std::size_t Size, const int Count)
{
    if (!IsRecycled(Size) || Count <= 0)
    {
        return;
    }
    std::vector<void*> Blocks(static_cast<std::size_t>(Count));
    for (void*& Block : Blocks)
    {
        Block = Allocate(Size);
    }
    for (void* const Block : Blocks)
    {
        Free(Block, Size);
    }
}

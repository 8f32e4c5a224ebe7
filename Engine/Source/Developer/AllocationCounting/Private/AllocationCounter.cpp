/*
 * Replaces the global allocation operators and, on glibc without a sanitizer, the C allocation
 * functions with versions that add to one atomic counter before passing the request to the
 * underlying allocator. The operators count while bCounting is set, the C functions while
 * bCountingCAllocations is set; Start sets these flags and Stop clears them. The operators reach
 * glibc by its __libc_ names, so one new is not counted again as a malloc. Releasing memory leaves
 * the counter alone.
 */
#include "AllocationCounter.h"

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <new>

// A sanitizer's runtime owns malloc and its family; replacing them there would bypass its checks.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__) || defined(__SANITIZE_MEMORY__)
#define VOIDMERE_COUNT_C_ALLOCATIONS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define VOIDMERE_COUNT_C_ALLOCATIONS 0
#endif
#endif
#if !defined(VOIDMERE_COUNT_C_ALLOCATIONS) && defined(__GLIBC__)
// __GLIBC__ is defined by glibc's own headers, so this test has to stay below the includes; above
// them the C functions would silently go uncounted.
#define VOIDMERE_COUNT_C_ALLOCATIONS 1
#endif
#ifndef VOIDMERE_COUNT_C_ALLOCATIONS
#define VOIDMERE_COUNT_C_ALLOCATIONS 0
#endif

#if VOIDMERE_COUNT_C_ALLOCATIONS
// glibc's own allocator under its exported names: the replacements below count and then call these.
extern "C"
{
    void* __libc_malloc(std::size_t Size);
    void* __libc_calloc(std::size_t Count, std::size_t Size);
    void* __libc_realloc(void* Memory, std::size_t Size);
    void* __libc_memalign(std::size_t Alignment, std::size_t Size);
    void* __libc_valloc(std::size_t Size);
    void* __libc_pvalloc(std::size_t Size);
    void __libc_free(void* Memory);
}
#endif

namespace
{
// The flags and the counter are constant-initialised, so allocations made by static constructors
// before main already find them valid, with counting off.
std::atomic<bool> bCounting{false};
std::atomic<bool> bCountingCAllocations{false};
std::atomic<int32_t> Allocations{0};

// Every counted allocation passes here: a debugger's breakpoint on it shows what allocates.
__attribute__((noinline)) void OnCountedAllocation() noexcept
{
    // The empty asm counts as a side effect, so the optimiser cannot drop the call and a
    // breakpoint here keeps being hit.
    asm volatile("");
}

void CountOperatorNew() noexcept
{
    // Relaxed is enough as no other data depends on the flag; an allocation on another thread that
    // races with Start or Stop may fall on either side.
    if (bCounting.load(std::memory_order_relaxed))
    {
        ++Allocations;
        OnCountedAllocation();
    }
}

void* RawAllocate(const std::size_t Size) noexcept
{
#if VOIDMERE_COUNT_C_ALLOCATIONS
    // Calling malloc here would enter the replacement below and, with both flags set, count one
    // new as two.
    return __libc_malloc(Size);
#else
    return std::malloc(Size);
#endif
}

void RawFree(void* const Memory) noexcept
{
#if VOIDMERE_COUNT_C_ALLOCATIONS
    __libc_free(Memory);
#else
    std::free(Memory);
#endif
}

#if VOIDMERE_COUNT_C_ALLOCATIONS
void CountCAllocation() noexcept
{
    if (bCountingCAllocations.load(std::memory_order_relaxed))
    {
        ++Allocations;
        OnCountedAllocation();
    }
}
#endif

void* Allocate(const std::size_t Size) noexcept
{
    // Counted before the request is made, so one that fails counts too.
    CountOperatorNew();
    // malloc(0) may return null, which AllocateOrThrow would take for a failure; asking for one
    // byte gives a zero-sized new a real address.
    return RawAllocate(Size ? Size : 1);
}

void* AllocateOrThrow(const std::size_t Size)
{
    if (void* const Memory = Allocate(Size))
    {
        return Memory;
    }
    throw std::bad_alloc();
}

void* AllocateAligned(const std::size_t Size, const std::align_val_t Alignment) noexcept
{
    CountOperatorNew();
    // Where aligned_alloc serves the request, 24 bytes at alignment 64 become (24 + 63) / 64 * 64
    // = 64, and 65 bytes become 128. memalign takes the size as it is.
    const std::size_t Align = static_cast<std::size_t>(Alignment);
#if VOIDMERE_COUNT_C_ALLOCATIONS
    return __libc_memalign(Align, Size ? Size : 1);
#else
    // aligned_alloc wants a size that is a multiple of the alignment.
    return std::aligned_alloc(Align, ((Size ? Size : 1) + Align - 1) / Align * Align);
#endif
}

void* AllocateAlignedOrThrow(const std::size_t Size, const std::align_val_t Alignment)
{
    if (void* const Memory = AllocateAligned(Size, Alignment))
    {
        return Memory;
    }
    throw std::bad_alloc();
}
} // namespace

void FAllocationCounter::Start(const bool bCountCAllocations)
{
    // Zeroed before the flags go up: the other way round, an allocation on another thread could be
    // counted and then wiped.
    Allocations = 0;
    bCountingCAllocations = bCountCAllocations;
    bCounting = true;
}

void FAllocationCounter::Stop()
{
    bCounting = false;
    bCountingCAllocations = false;
}

int32_t FAllocationCounter::Count()
{
    return Allocations.load();
}

bool FAllocationCounter::CountsCAllocations()
{
    return VOIDMERE_COUNT_C_ALLOCATIONS != 0;
}

// The throwing and the nothrow forms: the standard library's temporary buffers use the latter.
void* operator new(const std::size_t Size)
{
    return AllocateOrThrow(Size);
}
void* operator new[](const std::size_t Size)
{
    return AllocateOrThrow(Size);
}
void* operator new(const std::size_t Size, const std::nothrow_t&) noexcept
{
    return Allocate(Size);
}
void* operator new[](const std::size_t Size, const std::nothrow_t&) noexcept
{
    return Allocate(Size);
}
void operator delete(void* Memory) noexcept
{
    RawFree(Memory);
}
void operator delete[](void* Memory) noexcept
{
    RawFree(Memory);
}
// The size is not needed: free finds the block from its address alone.
void operator delete(void* Memory, std::size_t) noexcept
{
    RawFree(Memory);
}
void operator delete[](void* Memory, std::size_t) noexcept
{
    RawFree(Memory);
}
void operator delete(void* Memory, const std::nothrow_t&) noexcept
{
    RawFree(Memory);
}
void operator delete[](void* Memory, const std::nothrow_t&) noexcept
{
    RawFree(Memory);
}

// The aligned forms, for over-aligned types; their memory is freed like any other.
void* operator new(const std::size_t Size, const std::align_val_t Alignment)
{
    return AllocateAlignedOrThrow(Size, Alignment);
}
void* operator new[](const std::size_t Size, const std::align_val_t Alignment)
{
    return AllocateAlignedOrThrow(Size, Alignment);
}
void* operator new(const std::size_t Size, const std::align_val_t Alignment, const std::nothrow_t&) noexcept
{
    return AllocateAligned(Size, Alignment);
}
void* operator new[](const std::size_t Size, const std::align_val_t Alignment, const std::nothrow_t&) noexcept
{
    return AllocateAligned(Size, Alignment);
}
void operator delete(void* Memory, std::align_val_t) noexcept
{
    RawFree(Memory);
}
void operator delete[](void* Memory, std::align_val_t) noexcept
{
    RawFree(Memory);
}
void operator delete(void* Memory, std::size_t, std::align_val_t) noexcept
{
    RawFree(Memory);
}
void operator delete[](void* Memory, std::size_t, std::align_val_t) noexcept
{
    RawFree(Memory);
}
void operator delete(void* Memory, std::align_val_t, const std::nothrow_t&) noexcept
{
    RawFree(Memory);
}
void operator delete[](void* Memory, std::align_val_t, const std::nothrow_t&) noexcept
{
    RawFree(Memory);
}

#if VOIDMERE_COUNT_C_ALLOCATIONS
// glibc lets a program replace its allocator by defining these; memory still comes from glibc, so memory
// taken before counting started (or by a library that calls the __libc_ names) frees through the same path.
extern "C"
{
    void* malloc(const std::size_t Size) noexcept
    {
        CountCAllocation();
        return __libc_malloc(Size);
    }
    void* calloc(const std::size_t Count, const std::size_t Size) noexcept
    {
        // A Count * Size that overflows is left to glibc, which returns null; the call has been
        // counted by then.
        CountCAllocation();
        return __libc_calloc(Count, Size);
    }
    void* realloc(void* const Memory, const std::size_t Size) noexcept
    {
        // Each call counts as one, whether it moves the block, resizes it in place or, like
        // realloc(nullptr, 24), takes a new one.
        CountCAllocation();
        return __libc_realloc(Memory, Size);
    }
    void free(void* const Memory) noexcept
    {
        __libc_free(Memory);
    }
    void* memalign(const std::size_t Alignment, const std::size_t Size) noexcept
    {
        CountCAllocation();
        return __libc_memalign(Alignment, Size);
    }
    void* aligned_alloc(const std::size_t Alignment, const std::size_t Size) noexcept
    {
        CountCAllocation();
        return __libc_memalign(Alignment, Size);
    }
    int posix_memalign(void** const OutMemory, const std::size_t Alignment, const std::size_t Size) noexcept
    {
        // The alignment must be a power of two and a multiple of sizeof(void*).
        if (Alignment < sizeof(void*) || (Alignment & (Alignment - 1)) != 0)
        {
            // Refused before anything is counted or written. With 8-byte pointers 3 is too small,
            // 24 fails since 24 & 23 is 16, and 64 passes since 64 & 63 is 0; a power of two no
            // smaller than a pointer is also a multiple of its size.
            return EINVAL;
        }
        CountCAllocation();
        void* const Memory = __libc_memalign(Alignment, Size);
        // Null for a zero size is a permitted answer and not a failure. On failure *OutMemory
        // keeps its old value.
        if (Memory == nullptr && Size != 0)
        {
            return ENOMEM;
        }
        *OutMemory = Memory;
        return 0;
    }
    void* valloc(const std::size_t Size) noexcept
    {
        CountCAllocation();
        return __libc_valloc(Size);
    }
    void* pvalloc(const std::size_t Size) noexcept
    {
        CountCAllocation();
        return __libc_pvalloc(Size);
    }
}
#endif

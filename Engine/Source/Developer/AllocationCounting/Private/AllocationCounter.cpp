#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace
{
std::atomic<bool> bCounting{false};
std::atomic<int32_t> Allocations{0};

void* Allocate(const std::size_t Size) noexcept
{
    if (bCounting.load())
    {
        ++Allocations;
    }
    return std::malloc(Size ? Size : 1);
}

void* AllocateOrThrow(const std::size_t Size)
{
    if (void* const Memory = Allocate(Size))
    {
        return Memory;
    }
    throw std::bad_alloc();
}
} // namespace

void FAllocationCounter::Start()
{
    Allocations = 0;
    bCounting = true;
}

void FAllocationCounter::Stop()
{
    bCounting = false;
}

int32_t FAllocationCounter::Count()
{
    return Allocations.load();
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
    std::free(Memory);
}
void operator delete[](void* Memory) noexcept
{
    std::free(Memory);
}
void operator delete(void* Memory, std::size_t) noexcept
{
    std::free(Memory);
}
void operator delete[](void* Memory, std::size_t) noexcept
{
    std::free(Memory);
}
void operator delete(void* Memory, const std::nothrow_t&) noexcept
{
    std::free(Memory);
}
void operator delete[](void* Memory, const std::nothrow_t&) noexcept
{
    std::free(Memory);
}

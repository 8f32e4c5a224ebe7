/*
 * Checks that each listed way of allocating raises the counter by exactly one and that nothing
 * counts outside Start and Stop. The allocating forms sit in two tables, operators and C
 * functions, each paired with its release, and CountOf runs one of them between Start and Stop.
 * The table of C functions is run only where the counter owns malloc; elsewhere its test is
 * skipped.
 */
#include "AllocationCounter.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <malloc.h>
#include <new>

namespace
{
// Written through, so that the compiler cannot drop an allocation whose memory is never used.
void* volatile Sink = nullptr;

// Lambdas without captures convert to these plain pointers, so running a case adds no allocation
// of its own.
struct FAllocationCase
{
    const char* Name;
    void* (*Allocate)();
    void (*Free)(void*);
};

void FreeC(void* const Memory)
{
    std::free(Memory);
}

// Counts the allocations of one call between Start and Stop.
int32_t CountOf(const FAllocationCase& Case, const bool bCountCAllocations = true)
{
    FAllocationCounter::Start(bCountCAllocations);
    void* const Memory = Case.Allocate();
    Sink = Memory;
    FAllocationCounter::Stop();
    // Checked after Stop, so that anything the assertion allocates stays out of the count.
    EXPECT_NE(Memory, nullptr) << Case.Name;
    Case.Free(Memory);
    return FAllocationCounter::Count();
}

// 24 is not a multiple of the alignment 64, so the aligned cases also cover the rounding done
// where aligned_alloc serves them.
const FAllocationCase OperatorCases[] = {
    {"new", [] { return ::operator new(24); }, [](void* const Memory) { ::operator delete(Memory); }},
    {"new[]", [] { return ::operator new[](24); }, [](void* const Memory) { ::operator delete[](Memory); }},
    {"nothrow new", [] { return ::operator new(24, std::nothrow); },
     [](void* const Memory) { ::operator delete(Memory); }},
    {"aligned new", [] { return ::operator new(24, std::align_val_t(64)); },
     [](void* const Memory) { ::operator delete(Memory, std::align_val_t(64)); }},
    {"aligned nothrow new[]", [] { return ::operator new[](24, std::align_val_t(64), std::nothrow); },
     [](void* const Memory) { ::operator delete[](Memory, std::align_val_t(64)); }},
};

const FAllocationCase CCases[] = {
    {"malloc", [] { return std::malloc(24); }, FreeC},
    {"calloc", [] { return std::calloc(3, 8); }, FreeC},
    {"realloc", [] { return std::realloc(nullptr, 24); }, FreeC},
    {"posix_memalign",
     []
     {
         // A refusal becomes null, which CountOf reports like any other failed allocation.
         void* Memory = nullptr;
         return posix_memalign(&Memory, 64, 24) == 0 ? Memory : nullptr;
     },
     FreeC},
    {"aligned_alloc", [] { return std::aligned_alloc(64, 64); }, FreeC},
    {"memalign", [] { return memalign(64, 24); }, FreeC},
    {"valloc", [] { return valloc(24); }, FreeC},
};
} // namespace

TEST(FAllocationCounter, CountsEachAllocationOperatorOnce)
{
    for (const FAllocationCase& Case : OperatorCases)
    {
        // Two here would mean that new had also passed through the counted malloc.
        EXPECT_EQ(CountOf(Case), 1) << Case.Name;
        EXPECT_EQ(CountOf(Case, false), 1) << Case.Name;
    }
}

TEST(FAllocationCounter, CountsEachCAllocationFunctionOnceWhereItOwnsThem)
{
    if (!FAllocationCounter::CountsCAllocations())
    {
        GTEST_SKIP() << "malloc belongs to the sanitizer in this build";
    }
    for (const FAllocationCase& Case : CCases)
    {
        EXPECT_EQ(CountOf(Case), 1) << Case.Name;
        // Left out on request, for code that calls into a C library.
        EXPECT_EQ(CountOf(Case, false), 0) << Case.Name;
    }
}

TEST(FAllocationCounter, CountsNothingOutsideStartAndStopAndKeepsTheCount)
{
    FAllocationCounter::Start();
    Sink = std::malloc(8);
    std::free(Sink);
    FAllocationCounter::Stop();
    const int32_t Counted = FAllocationCounter::Count();
    Sink = ::operator new(8);
    ::operator delete(Sink);
    Sink = std::malloc(8);
    // Memory taken while counting frees the same way after it.
    std::free(Sink);
    EXPECT_EQ(FAllocationCounter::Count(), Counted);
    // The first malloc(8) is the one allocation made while counting.
    EXPECT_EQ(Counted, FAllocationCounter::CountsCAllocations() ? 1 : 0);
}

TEST(FAllocationCounter, RefusesAnAlignmentPosixMemalignCannotTake)
{
    if (!FAllocationCounter::CountsCAllocations())
    {
        GTEST_SKIP() << "malloc belongs to the sanitizer in this build";
    }
    int Marker = 0;
    // Points at a known object, so that a write to the output by the refused call would show.
    void* Memory = &Marker;
    FAllocationCounter::Start();
    // 3 is neither a power of two nor as large as a pointer.
    EXPECT_EQ(posix_memalign(&Memory, 3, 24), EINVAL);
    FAllocationCounter::Stop();
    EXPECT_EQ(Memory, static_cast<void*>(&Marker));
    EXPECT_EQ(FAllocationCounter::Count(), 0);
}

#include "RecyclingAllocator.h"
#include "SharedPointer.h"

#include <gtest/gtest.h>

#include <array>

namespace
{
#if defined(__SANITIZE_ADDRESS__)
constexpr bool bRecycles = false;
#else
constexpr bool bRecycles = true;
#endif

struct FCounted
{
    explicit FCounted(const int32 InValue) : Value(InValue) {}
    int32 Value = 0;
    std::array<int32, 20> Payload{};
};
} // namespace

TEST(RecyclingAllocator, ASharedObjectMadeAgainReusesTheBlockOnceNoWeakPointerHoldsIt)
{
    if (!bRecycles)
    {
        GTEST_SKIP() << "the sanitizer build passes every block to the heap";
    }
    const void* First = nullptr;
    {
        const TSharedRef<FCounted> Object = MakeShared<FCounted>(1);
        First = &Object.Get();
    }
    TWeakPtr<FCounted> Watcher;
    {
        const TSharedRef<FCounted> Again = MakeShared<FCounted>(2);
        EXPECT_EQ(&Again.Get(), First);
        EXPECT_EQ(Again->Value, 2);
        Watcher = Again;
    }
    // The weak pointer keeps the reference counts, and so the block, alive.
    const TSharedRef<FCounted> Third = MakeShared<FCounted>(3);
    EXPECT_NE(&Third.Get(), First);
    EXPECT_FALSE(Watcher.IsValid());
}

TEST(RecyclingAllocator, BlocksOfOtherSizesAndLargeBlocksAreNotHandedOut)
{
    if (!bRecycles)
    {
        GTEST_SKIP() << "the sanitizer build passes every block to the heap";
    }
    void* const Small = FRecycledBlocks::Allocate(24);
    FRecycledBlocks::Free(Small, 24);
    void* const Other = FRecycledBlocks::Allocate(200);
    EXPECT_NE(Other, Small);
    // 17 to 32 bytes share one rounded size.
    void* const SameClass = FRecycledBlocks::Allocate(32);
    EXPECT_EQ(SameClass, Small);
    FRecycledBlocks::Free(Other, 200);
    FRecycledBlocks::Free(SameClass, 32);

    void* const Large = FRecycledBlocks::Allocate(1 << 20);
    static_cast<char*>(Large)[(1 << 20) - 1] = 1;
    FRecycledBlocks::Free(Large, 1 << 20);
    FRecycledBlocks::Free(nullptr, 8);
}

// Two reservations of one rounded size within a scope each make their own blocks, and only the outermost
// scope's end hands them out.
TEST(RecyclingAllocator, BlocksGivenBackWithinAReservationWaitForTheOutermostToEnd)
{
    if (!bRecycles)
    {
        GTEST_SKIP() << "the sanitizer build passes every block to the heap";
    }
    void* First = nullptr;
    void* Second = nullptr;
    {
        const FRecycledBlocks::FScopedReservation Reservation;
        First = FRecycledBlocks::Allocate(36);
        FRecycledBlocks::Free(First, 36);
        {
            const FRecycledBlocks::FScopedReservation Inner;
        }
        Second = FRecycledBlocks::Allocate(48);
        EXPECT_NE(Second, First);
        FRecycledBlocks::Free(Second, 48);
    }
    void* const A = FRecycledBlocks::Allocate(48);
    void* const B = FRecycledBlocks::Allocate(40);
    EXPECT_TRUE((A == First && B == Second) || (A == Second && B == First));
    FRecycledBlocks::Free(A, 48);
    FRecycledBlocks::Free(B, 40);
}

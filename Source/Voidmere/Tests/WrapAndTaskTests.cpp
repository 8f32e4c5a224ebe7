/*
 * Checks three pieces that other view code builds on: wrapping a position into the 1920 by 1080
 * field, a value that notifies its listener, and the view's list of delayed tasks. The first two
 * need no view. The task tests start from an emptied list, add records through a helper, then
 * drive time by hand with ProcessTasks, so run order and remaining delays follow from the numbers
 * given.
 */
#include "BindableValue.h"
#include "PlayViewTest.h"

#include <cmath>
#include <limits>

namespace
{
struct FWrapCase
{
    FVector2D In;
    FVector2D Expected;
};

TEST(WrapPositionToViewport, WrapsEachAxisIntoTheClosedField)
{
    // 1920 and 1080 times 2^40, plus half a field: far beyond any loop's reach, exact in double.
    constexpr double FarX = 1920.0 * 1099511627776.0;
    constexpr double FarY = 1080.0 * 1099511627776.0;
    // Both edges belong to the field, so 0 and 1920 stay put. Outside values stop at the first
    // edge they reach: 3840 comes down to 1920, while -1920 comes up to 0. For -3840.5, adding
    // 1920 three times gives 1919.5. With -1.0e-20 the sum rounds to 1920 exactly, which is still
    // a legal result.
    const FWrapCase Cases[] = {
        {{1920.0, 1080.0}, {1920.0, 1080.0}},
        {{-0.5, 1080.5}, {1919.5, 0.5}},
        {{-3840.5, 2160.0}, {1919.5, 1080.0}},
        {{0.0, 0.0}, {0.0, 0.0}},
        {{-1920.0, -1080.0}, {0.0, 0.0}},
        {{3840.0, 3240.0}, {1920.0, 1080.0}},
        {{1950.0, -10.0}, {30.0, 1070.0}},
        {{-1.0e-20, 540.0}, {1920.0, 540.0}},
        {{FarX + 960.0, -FarY - 540.0}, {960.0, 540.0}},
        {{FarX, -FarY}, {1920.0, 0.0}},
    };
    for (const FWrapCase& Case : Cases)
    {
        const FVector2D Out = UPlayViewBase::WrapPositionToViewport(Case.In);
        EXPECT_EQ(Out.X, Case.Expected.X) << Case.In.X;
        EXPECT_EQ(Out.Y, Case.Expected.Y) << Case.In.Y;
    }
}

TEST(WrapPositionToViewport, EndsForValuesWithoutAPlaceInTheField)
{
    // Infinity has no remainder and would never leave a loop that subtracts the field size, so
    // both signs settle at 0. NaN passes through, and the other axis is still handled by itself.
    constexpr double Infinity = std::numeric_limits<double>::infinity();
    const FVector2D Infinite = UPlayViewBase::WrapPositionToViewport(FVector2D(Infinity, -Infinity));
    EXPECT_EQ(Infinite.X, 0.0);
    EXPECT_EQ(Infinite.Y, 0.0);
    const FVector2D NaN = UPlayViewBase::WrapPositionToViewport(FVector2D(std::nan(""), 5.0));
    EXPECT_TRUE(std::isnan(NaN.X));
    EXPECT_EQ(NaN.Y, 5.0);
}

TEST(BindableValue, NotifiesOnChangeOnlyAndOnceOnBinding)
{
    TBindableValue<float> Value;
    TArray<float> Seen;
    // Set before anything is bound, so the first 2.0 seen comes from Bind itself. The equal Set
    // after it is silent, and 3.5 is reported once.
    Value.Set(2.0f);
    Value.Bind([&Seen](const float& New) { Seen.Add(New); });
    Value.Set(2.0f);
    Value.Set(3.5f);
    Value.Set(3.5f);
    EXPECT_EQ(Seen, TArray<float>({2.0f, 3.5f}));
}

class FScheduledTasks : public FPlayViewTest
{
protected:
    void SetUp() override
    {
        FPlayViewTest::SetUp();
        MakeView();
        // Drops anything already queued, so the counts below cover only the test's own records.
        View->ScheduledTasks.Empty();
    }

    void Schedule(const float Delay, TFunction<void()> Task)
    {
        FScheduledTask Record;
        Record.TimeRemaining = Delay;
        Record.Task = std::move(Task);
        View->AddScheduledTask(Record);
    }
};

TEST_F(FScheduledTasks, DueRecordsRunLastFirstAndOthersRunInTheirOwnTime)
{
    TArray<int32> Ran;
    Schedule(0.25f, [&Ran] { Ran.Add(0); });
    Schedule(1.0f, [&Ran] { Ran.Add(1); });
    Schedule(0.25f, [&Ran] { Ran.Add(2); });
    Schedule(0.25f, [&Ran] { Ran.Add(3); });

    // Three delays of 0.25 are due and run from the highest index down. The 1.0 record drops to
    // 0.5, then 0.25, and runs on reaching exactly zero.
    View->ProcessTasks(0.5f);
    EXPECT_EQ(Ran, TArray<int32>({3, 2, 0}));
    ASSERT_EQ(View->ScheduledTasks.Num(), 1);

    View->ProcessTasks(0.25f);
    EXPECT_EQ(Ran.Num(), 3);
    View->ProcessTasks(0.25f);
    EXPECT_EQ(Ran, TArray<int32>({3, 2, 0, 1}));
    EXPECT_TRUE(View->ScheduledTasks.IsEmpty());
}

TEST_F(FScheduledTasks, AZeroDelayRunsAtTheNextCallNotAtOnce)
{
    int32 Runs = 0;
    Schedule(0.0f, [&Runs] { ++Runs; });
    EXPECT_EQ(Runs, 0);
    // Even a step of zero time runs a record whose delay is already zero.
    View->ProcessTasks(0.0f);
    EXPECT_EQ(Runs, 1);
}

TEST_F(FScheduledTasks, AppendsFromARunningTaskWaitForTheNextCall)
{
    // The running task appends enough records to move the list's storage, then still reads its own state.
    TArray<int32> Ran;
    // The copy lives inside the callable. If the callable were run in place in the list, growing
    // the list would free it before the last line reads the string.
    const FString Captured = TEXT("a string long enough to live on the heap");
    Schedule(0.0f,
             [this, &Ran, Captured]
             {
                 for (int32 Index = 0; Index < 64; ++Index)
                 {
                     Schedule(0.0f, [&Ran, Index] { Ran.Add(Index); });
                 }
                 Ran.Add(Captured.Len());
             });
    // Stays queued beside the 64 appended records, making 65. It is left with 0.5, while the
    // appended ones keep 0.0 because the running call takes no time off them.
    Schedule(1.0f, [] {});

    View->ProcessTasks(0.5f);
    ASSERT_EQ(Ran, TArray<int32>({Captured.Len()}));
    EXPECT_EQ(View->ScheduledTasks.Num(), 65);
    for (const FScheduledTask& Record : View->ScheduledTasks)
    {
        if (Record.TimeRemaining != 0.5f)
        {
            EXPECT_EQ(Record.TimeRemaining, 0.0f);
        }
    }

    View->ProcessTasks(0.5f);
    // One length plus 64 indices; the empty task also falls due now and adds nothing.
    EXPECT_EQ(Ran.Num(), 65);
    EXPECT_TRUE(View->ScheduledTasks.IsEmpty());
}

TEST_F(FScheduledTasks, ARecordWithoutACallableIsLeftAlone)
{
    // A null callable is neither counted down nor removed, so 0.1 survives a step of a full
    // second.
    View->AddScheduledTask(FScheduledTask{0.1f, nullptr});
    View->ProcessTasks(1.0f);
    ASSERT_EQ(View->ScheduledTasks.Num(), 1);
    EXPECT_EQ(View->ScheduledTasks[0].TimeRemaining, 0.1f);
}
} // namespace

/*
 * Checks the engine-style arrays, maps, smart pointers, attributes and optionals with GoogleTest.
 * Every test builds its own objects, so the tests do not depend on each other. Within a test the
 * steps build on one another, and inserting or reordering a line changes what later ones must
 * expect.
 */
#include "CoreMinimal.h"

#include <gtest/gtest.h>

TEST(TArrayTest, RemovalsKeepTheDocumentedOrder)
{
    TArray<int32> Values{0, 1, 2, 3, 4, 5};
    // The last element fills the gap, so 5 lands at index 1. Removing index 4 next takes the last
    // element itself and moves nothing.
    Values.RemoveAtSwap(1);
    EXPECT_EQ(Values, (TArray<int32>{0, 5, 2, 3, 4}));
    Values.RemoveAtSwap(4);
    EXPECT_EQ(Values, (TArray<int32>{0, 5, 2, 3}));
    Values.RemoveAt(1, 2);
    EXPECT_EQ(Values, (TArray<int32>{0, 3}));
    EXPECT_EQ(Values.Add(3), 2);
    // Removes every match and returns how many: {0, 3, 3} loses two and leaves {0}, so
    // AddUnique(0) then finds index 0.
    EXPECT_EQ(Values.Remove(3), 2);
    EXPECT_EQ(Values.AddUnique(0), 0);
    EXPECT_EQ(Values.Insert(9, 0), 0);
    EXPECT_EQ(Values, (TArray<int32>{9, 0}));
    EXPECT_EQ(Values.RemoveAll([](const int32 V) { return V > 5; }), 1);
    EXPECT_EQ(Values.Pop(), 0);
    EXPECT_TRUE(Values.IsEmpty());
}

TEST(TArrayTest, ResetKeepsStorageEmptyReleasesIt)
{
    TArray<int32> Values;
    Values.Reserve(100);
    Values.AddDefaulted(50);
    EXPECT_EQ(Values[49], 0);
    const int32* Storage = Values.GetData();
    Values.Reset();
    EXPECT_EQ(Values.Num(), 0);
    EXPECT_GE(Values.Max(), 100);
    Values.Add(1);
    // An unchanged address shows that Reset kept the block and that Add did not reallocate.
    EXPECT_EQ(Values.GetData(), Storage);
    Values.Empty(4);
    EXPECT_EQ(Values.Max(), 4);
    Values.SetNumZeroed(3);
    EXPECT_EQ(Values, (TArray<int32>{0, 0, 0}));
}

TEST(TArrayTest, RemovingKeepsSmallStorageAndGivesBackLargeSlack)
{
    TArray<int32> Small{1, 2, 3};
    const int32* const Storage = Small.GetData();
    Small.RemoveAt(0, 3);
    Small.Add(4);
    EXPECT_EQ(Small.GetData(), Storage);
    Small.Pop();
    EXPECT_GE(Small.Max(), 3);

    TArray<int32> Large;
    Large.AddDefaulted(1000);
    Large.RemoveAt(10, 990);
    // Checks only that some slack was returned, leaving the exact capacity open.
    EXPECT_LT(Large.Max(), 1000);
    Large.RemoveAt(0, 5, false);
    EXPECT_EQ(Large.Num(), 5);
}

TEST(TArrayTest, SearchAndSort)
{
    TArray<FString> Names{TEXT("bob"), TEXT("Bob"), TEXT("alice")};
    EXPECT_EQ(Names.Find(TEXT("Bob")), 1);
    EXPECT_EQ(Names.IndexOfByKey(FString(TEXT("carol"))), INDEX_NONE);
    // Finds "alice" despite the upper-case prefix, because StartsWith ignores ASCII case by
    // default.
    EXPECT_NE(Names.FindByPredicate([](const FString& N) { return N.StartsWith(TEXT("AL")); }), nullptr);
    Names.Sort();
    EXPECT_EQ(Names, (TArray<FString>{TEXT("Bob"), TEXT("alice"), TEXT("bob")}));
    Names.StableSort([](const FString& A, const FString& B) { return A.Len() < B.Len(); });
    // "Bob" and "bob" are both 3 long, so only a stable sort guarantees that they keep their
    // order.
    EXPECT_EQ(Names, (TArray<FString>{TEXT("Bob"), TEXT("bob"), TEXT("alice")}));
}

TEST(TMapTest, KeepsInsertionOrderAndReplaces)
{
    TMap<FName, int32> Map;
    Map.Add(TEXT("b"), 1);
    Map.Add(TEXT("a"), 2);
    // Matches the existing key "b" regardless of case: the value becomes 3, while the entry stays
    // first.
    Map.Add(TEXT("B"), 3);
    EXPECT_EQ(Map.Num(), 2);
    EXPECT_EQ(Map.FindRef(TEXT("b")), 3);
    EXPECT_EQ(Map.Find(TEXT("c")), nullptr);
    TArray<FName> Keys;
    Map.GetKeys(Keys);
    EXPECT_EQ(Keys, (TArray<FName>{TEXT("b"), TEXT("a")}));
    EXPECT_EQ(Map.Remove(TEXT("b")), 1);
    EXPECT_FALSE(Map.Contains(TEXT("b")));
}

namespace
{
struct FBase : TSharedFromThis<FBase>
{
    // Must be virtual, since the unique pointer at the end of the test below deletes an FDerived
    // through FBase.
    virtual ~FBase() = default;
    int32 Value = 1;
};
struct FDerived : FBase
{
    TSharedRef<FDerived> Self() { return SharedThis(this); }
};
} // namespace

TEST(SharedPointerTest, OwnershipCastsAndWeakReferences)
{
    TWeakPtr<FBase> Weak;
    {
        TSharedRef<FDerived> Derived = MakeShared<FDerived>();
        TSharedPtr<FBase> Base = Derived;
        Weak = Base;
        EXPECT_TRUE(Weak.Pin().IsValid());
        EXPECT_EQ(Derived->Self(), Derived);
        EXPECT_EQ(Base->AsShared(), Base);
        EXPECT_EQ(StaticCastSharedPtr<FDerived>(Base).Get(), &Derived.Get());
        // Derived and Base are the two owners; the weak pointer adds none.
        EXPECT_EQ(Derived.GetSharedReferenceCount(), 2);
        Base.Reset();
        EXPECT_FALSE(Base.IsValid());
        EXPECT_TRUE(Weak.IsValid());
    }
    // Derived, the last owner, went out of scope with the block.
    EXPECT_FALSE(Weak.IsValid());
    EXPECT_FALSE(Weak.Pin());

    TSharedPtr<FBase> FromRaw = MakeShareable(new FDerived());
    EXPECT_EQ(FromRaw->AsShared(), FromRaw);
    TUniquePtr<FBase> Unique = MakeUnique<FDerived>();
    EXPECT_TRUE(Unique.IsValid());
}

TEST(AttributeTest, ValueOrBoundGetter)
{
    TAttribute<float> Unset;
    EXPECT_FALSE(Unset.IsSet());
    EXPECT_EQ(Unset.Get(2.f), 2.f);
    TAttribute<float> Fixed = 0.5f;
    EXPECT_TRUE(Fixed.IsSet());
    EXPECT_FALSE(Fixed.IsBound());
    float Source = 1.f;
    TAttribute<float> Bound = TAttribute<float>::Create([&Source] { return Source; });
    // The getter captured Source by reference, so Get() must return 3 rather than the value at
    // binding time.
    Source = 3.f;
    EXPECT_TRUE(Bound.IsBound());
    EXPECT_EQ(Bound.Get(), 3.f);

    TOptional<int32> Optional;
    EXPECT_EQ(Optional.Get(4), 4);
    Optional.Emplace(6);
    EXPECT_EQ(Optional.GetValue(), 6);
    Optional.Reset();
    EXPECT_FALSE(Optional.IsSet());
}

/*
 * Checks which reclaim candidates CollectGarbage destroys and which it keeps. The fixture makes a
 * fresh Outer for each test, and MakeCandidate makes an object under it and hands it to the
 * collector at once. The tests then place or clear references, collect, and watch the outcome
 * through weak pointers, which keep nothing alive. TearDown destroys Outer and, with it, the
 * objects still under it.
 */
#include "CoreUObjectMinimal.h"

#include <gtest/gtest.h>

namespace
{
// Raised by UReclaimHolder alone; SetUp zeroes it so that counts do not carry over between tests.
int32 GNumBegun = 0;

// Refers to other objects through a member reflection does not know about.
class UReclaimHolder : public UObject
{
public:
    void BeginDestroy() override { ++GNumBegun; }

    UObject* Raw = nullptr;
};

// Refers to another object through a reflected property.
class UReclaimReflected : public UObject
{
public:
    TObjectPtr<UObject> Held;
};

// UReclaimHolder is not registered here, so its Raw member stays unknown to reflection, while Held
// can be found through its property.
const FCompiledInRegistrant GRegisterReclaimTypes(
    []
    {
        RegisterCompiledInInfo(
            TEXT("/Script/ReclaimTest"),
            TClassRegistration<UReclaimReflected, UObject>(TEXT("ReclaimReflected"), CLASS_RequiredAPI)
                .Property(TEXT("Held"), &UReclaimReflected::Held, CPF_Edit));
    });

class FGarbageCollectionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GNumBegun = 0;
        Outer = NewObject<UObject>();
    }
    void TearDown() override { FUObjectRegistry::DestroyObject(Outer); }

    UReclaimHolder* MakeCandidate() const
    {
        UReclaimHolder* const Candidate = NewObject<UReclaimHolder>(Outer);
        FUObjectRegistry::AddReclaimCandidate(Candidate);
        return Candidate;
    }

    UObject* Outer = nullptr;
};

TEST_F(FGarbageCollectionTest, UnreferencedCandidatesGoWithWhatTheyOwnEvenWhenTheyReferToEachOther)
{
    // Outer is already counted, so coming back to this number means that both candidates and Owned
    // are gone.
    const int32 LiveBefore = FUObjectRegistry::GetNumLiveObjects();
    UReclaimHolder* const First = MakeCandidate();
    UReclaimHolder* const Second = MakeCandidate();
    const UObject* const Owned = NewObject<UObject>(First);
    // The two candidates refer to each other. If a reference from another doomed candidate
    // counted, neither could ever be collected.
    First->Raw = Second;
    Second->Raw = First;
    const TWeakObjectPtr<UObject> WeakFirst(First);
    const TWeakObjectPtr<UObject> WeakSecond(Second);
    const TWeakObjectPtr<UObject> WeakOwned(Owned);
    ASSERT_TRUE(WeakFirst.IsValid());

    // Two and not three: Owned goes with First, but owned objects are not part of the result.
    EXPECT_EQ(CollectGarbage(), 2);

    EXPECT_FALSE(WeakFirst.IsValid());
    EXPECT_FALSE(WeakSecond.IsValid());
    EXPECT_FALSE(WeakOwned.IsValid());
    EXPECT_TRUE(WeakFirst.IsStale());
    // Owned is a plain UObject, so its destruction does not raise the counter.
    EXPECT_EQ(GNumBegun, 2);
    EXPECT_EQ(FUObjectRegistry::GetNumLiveObjects(), LiveBefore);
    EXPECT_EQ(Outer->GetOwnedObjects().Num(), 0);
    // Nothing was given up on since.
    EXPECT_EQ(CollectGarbage(), 0);
}

// Each way of referring to a candidate keeps it; once the reference is gone the next collection takes it.
TEST_F(FGarbageCollectionTest, ACandidateSomethingRefersToIsKeptUntilTheReferenceGoes)
{
    UReclaimHolder* const RawHolder = NewObject<UReclaimHolder>(Outer);
    // Not made by NewObject, so only its reflected property shows what it holds.
    UReclaimReflected ReflectedHolder;
    UReclaimHolder* const KeptCandidate = MakeCandidate();
    // This unnamed holder lives under Outer and refers to KeptCandidate for the whole test.
    // KeptCandidate therefore survives the collections and can do the referring in the last case.
    NewObject<UReclaimHolder>(Outer)->Raw = KeptCandidate;

    // Refer places one kind of reference to the candidate and Forget clears it, so the loop can
    // run the same steps for each kind.
    struct FCase
    {
        const char* Name;
        TFunction<void(UReclaimHolder&)> Refer;
        TFunction<void()> Forget;
    };
    const FCase Cases[] = {
        {"a raw member of a live object", [&](UReclaimHolder& Candidate) { RawHolder->Raw = &Candidate; },
         [&] { RawHolder->Raw = nullptr; }},
        {"a reflected property", [&](UReclaimHolder& Candidate) { ReflectedHolder.Held = &Candidate; },
         [&] { ReflectedHolder.Held = nullptr; }},
        {"a reference to an object it owns",
         [&](UReclaimHolder& Candidate) { RawHolder->Raw = NewObject<UObject>(&Candidate); },
         [&] { RawHolder->Raw = nullptr; }},
        {"a candidate that is kept", [&](UReclaimHolder& Candidate) { KeptCandidate->Raw = &Candidate; },
         [&] { KeptCandidate->Raw = nullptr; }},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        UReclaimHolder* const Candidate = MakeCandidate();
        const TWeakObjectPtr<UReclaimHolder> Weak(Candidate);
        Case.Refer(*Candidate);

        // The candidate made in this round lets the collection run, so the object survives because
        // of its reference and not because the collection was skipped.
        CollectGarbage();
        ASSERT_TRUE(Weak.IsValid());

        Case.Forget();
        // The collection runs again only once something more is given up on.
        MakeCandidate();
        // The extra candidate has no reference either and may go in the same collection; Weak
        // watches only the one under test.
        CollectGarbage();
        EXPECT_FALSE(Weak.IsValid());
    }
    // Surviving a collection does not take an object off the candidate list.
    EXPECT_TRUE(FUObjectRegistry::IsReclaimCandidate(KeptCandidate));
}

TEST_F(FGarbageCollectionTest, ACandidateTakenBackAndObjectsNotMadeByNewObjectAreNeverDestroyed)
{
    UReclaimHolder* const TakenBack = MakeCandidate();
    const TWeakObjectPtr<UReclaimHolder> Weak(TakenBack);
    FUObjectRegistry::RemoveReclaimCandidate(TakenBack);
    UReclaimHolder OnTheStack;
    // Ignored, because its own scope destroys this object.
    FUObjectRegistry::AddReclaimCandidate(&OnTheStack);

    EXPECT_FALSE(FUObjectRegistry::IsReclaimCandidate(TakenBack));
    EXPECT_FALSE(FUObjectRegistry::IsReclaimCandidate(&OnTheStack));
    EXPECT_EQ(CollectGarbage(), 0);
    EXPECT_TRUE(Weak.IsValid());
}
} // namespace

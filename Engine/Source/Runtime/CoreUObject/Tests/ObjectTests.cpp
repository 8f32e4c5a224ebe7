/*
 * Checks object ownership, weak pointers, shutdown and casts with UTracked, which records what its
 * constructor sees and counts its destructions. Objects made without an outer go to the transient
 * package and stay there until a test destroys them or ShutdownAll runs. State can therefore pass
 * from one test to the next, so tests that count destructions zero GDestroyed first.
 */
#include "CoreUObjectMinimal.h"

#include <gtest/gtest.h>

namespace
{
int32 GDestroyed = 0;

class UTracked : public UObject
{
public:
    // Reads the outer and name in the initializer list, which works only if NewObject has set them
    // before the constructor runs.
    UTracked() : OuterDuringConstruction(GetOuter()), NameDuringConstruction(GetFName()) {}
    ~UTracked() override { ++GDestroyed; }

    UObject* OuterDuringConstruction;
    FName NameDuringConstruction;
};
} // namespace

TEST(UObjectTest, OuterOwnsItsObjectsAndNameIsSetDuringConstruction)
{
    GDestroyed = 0;
    UTracked* Parent = NewObject<UTracked>(nullptr, TEXT("Parent"));
    EXPECT_EQ(Parent->GetOuter(), GetTransientPackage());
    EXPECT_EQ(Parent->OuterDuringConstruction, GetTransientPackage());
    EXPECT_EQ(Parent->NameDuringConstruction, FName(TEXT("Parent")));

    UTracked* Child = NewObject<UTracked>(Parent);
    UTracked* Grandchild = NewObject<UTracked>(Child);
    EXPECT_EQ(Child->OuterDuringConstruction, Parent);
    EXPECT_EQ(Grandchild->GetTypedOuter<UTracked>(), Child);
    EXPECT_FALSE(Child->GetName().IsEmpty());
    EXPECT_NE(Child->GetFName(), Grandchild->GetFName());

    const TWeakObjectPtr<UTracked> WeakChild(Child);
    const TWeakObjectPtr<UTracked> WeakGrandchild(Grandchild);
    FUObjectRegistry::DestroyObject(Parent);
    // Parent, Child and Grandchild: destruction follows ownership down through both levels.
    EXPECT_EQ(GDestroyed, 3);
    EXPECT_EQ(WeakChild.Get(), nullptr);
    EXPECT_TRUE(WeakGrandchild.IsStale());
}

TEST(UObjectTest, GarbageIsInvalidAndWeakPointersStopResolving)
{
    UTracked* Object = NewObject<UTracked>();
    const FWeakObjectPtr Weak(Object);
    EXPECT_TRUE(IsValid(Object));
    EXPECT_EQ(Weak.Get(), Object);
    Object->MarkAsGarbage();
    EXPECT_FALSE(IsValid(Object));
    EXPECT_EQ(Weak.Get(), nullptr);
    // Flagging does not free the object, so it still resolves when garbage is asked for.
    EXPECT_EQ(Weak.Get(true), Object);
    EXPECT_FALSE(IsValid(nullptr));
    EXPECT_TRUE(FWeakObjectPtr().IsExplicitlyNull());

    // A new object in the freed slot must not revive an old weak pointer.
    FUObjectRegistry::DestroyObject(Object);
    UTracked* Reused = NewObject<UTracked>();
    // Even if Reused got the same table index, its serial number differs from the one Weak holds.
    EXPECT_EQ(Weak.Get(true), nullptr);
    EXPECT_NE(Reused, nullptr);
}

TEST(UObjectTest, ObjectsOnTheStackOwnTheirNewObjectsAndShutdownFreesTheRest)
{
    GDestroyed = 0;
    {
        UTracked Local;
        EXPECT_EQ(Local.GetOuter(), nullptr);
        NewObject<UTracked>(&Local);
        NewObject<UTracked>(&Local);
    }
    // Local and the two objects it owned, all destroyed at the end of the scope.
    EXPECT_EQ(GDestroyed, 3);

    GDestroyed = 0;
    // Makes sure the package exists before the count; made later, it would add one more live
    // object.
    GetTransientPackage();
    const int32 LiveBefore = FUObjectRegistry::GetNumLiveObjects();
    NewObject<UTracked>();
    NewObject<UTracked>(NewObject<UTracked>());
    // One object alone, plus one object and the outer made for it.
    EXPECT_EQ(FUObjectRegistry::GetNumLiveObjects(), LiveBefore + 3);
    FUObjectRegistry::ShutdownAll();
    // At least three, since shutdown also takes UTracked objects left by other tests, such as
    // Reused above.
    EXPECT_GE(GDestroyed, 3);
    EXPECT_EQ(FUObjectRegistry::GetNumLiveObjects(), 0);
}

TEST(UObjectTest, CastsAndObjectPointers)
{
    UObject* Object = NewObject<UTracked>();
    EXPECT_NE(Cast<UTracked>(Object), nullptr);
    EXPECT_EQ(Cast<UPackage>(Object), nullptr);
    // A null input gives null back; it does not count as a failed cast.
    EXPECT_EQ(CastChecked<UTracked>(static_cast<UObject*>(nullptr)), nullptr);
    const TObjectPtr<UObject> Ptr = Object;
    EXPECT_EQ(Ptr.Get(), Object);
    EXPECT_TRUE(Ptr == Object);
    EXPECT_TRUE(Object->IsA<UTracked>());
    EXPECT_TRUE(Object->IsA(StaticClass<UObject>()));
}

#include "Class.h"
#include "Object.h"
#include "ObjectTable.h"
#include "Property.h"
#include "ReferenceCollector.h"
#include "ReflectionRegistry.h"
#include "UObjectRegistry.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <typeinfo>

using UE::CoreUObject::Private::FObjectItem;
using UE::CoreUObject::Private::FObjectTable;
using UE::CoreUObject::Private::FReclaimState;

// Reclaims the objects their owners gave up on (a widget taken off its panel, with the widgets under it) once
// nothing refers to them. Only candidates are ever destroyed; every other live object counts as a root, so a
// reference the collector cannot see can only keep a candidate that should have gone, never free one in use.
// A candidate is kept when something outside the candidates refers to it or to an object it owns, or when a
// kept candidate does: through a reflected object property, through the object's AddReferencedObjects, or
// through a pointer-sized word of the object's own memory holding its address (which finds the unreflected
// raw pointer members too). Pointers held in heap storage (arrays, lambdas) are seen only through
// AddReferencedObjects. The storage is kept between collections, so collecting allocates nothing once it has
// met as many objects as it ever will.
class FGarbageCollector final : public FReferenceCollector
{
public:
    FGarbageCollector(FReclaimState& InState, const TArray<FObjectItem>& InItems)
        : State(InState), Items(InItems)
    {
    }

    // One pass: marks, then destroys the candidates left unmarked. Returns how many it destroyed.
    int32 CollectOnce()
    {
        BuildClosure();
        Mark();
        State.Doomed.Reset();
        for (UObject* const Candidate : State.Candidates)
        {
            if (!Candidate->bReclaimMarked)
            {
                State.Doomed.Add(FWeakObjectPtr(Candidate));
            }
            Candidate->bReclaimMarked = false;
        }
        // Every doomed object is told first, while all of them are still alive to be let go of.
        for (const FWeakObjectPtr& Weak : State.Doomed)
        {
            if (UObject* const Doomed = Weak.Get(true))
            {
                Doomed->BeginDestroy();
            }
        }
        int32 NumDestroyed = 0;
        for (const FWeakObjectPtr& Weak : State.Doomed)
        {
            // A doomed object owned by another doomed one has gone with it.
            if (UObject* const Doomed = Weak.Get(true))
            {
                FUObjectRegistry::DestroyObject(Doomed);
                ++NumDestroyed;
            }
        }
        State.Doomed.Reset();
        return NumDestroyed;
    }

    void AddReferencedObject(const UObject* Object) override
    {
        // Anything outside the closure cannot be destroyed here, and may not even be alive: it is not
        // touched.
        if (!IsInClosure(Object))
        {
            return;
        }
        for (UObject* Current = const_cast<UObject*>(Object); Current; Current = Current->Outer)
        {
            if (Current->bReclaimCandidate && !Current->bReclaimMarked)
            {
                Current->bReclaimMarked = true;
                State.MarkStack.Add(Current);
            }
        }
    }

private:
    void BuildClosure()
    {
        State.Closure.Reset();
        for (const UObject* const Candidate : State.Candidates)
        {
            AddToClosure(Candidate);
        }
        State.Closure.Sort(std::less<const UObject*>());
    }

    void AddToClosure(const UObject* Object)
    {
        State.Closure.Add(Object);
        for (const UObject* const Owned : Object->OwnedObjects)
        {
            AddToClosure(Owned);
        }
    }

    bool IsInClosure(const void* Address) const
    {
        const UObject* const* const Begin = State.Closure.GetData();
        const UObject* const* const End = Begin + State.Closure.Num();
        return std::binary_search(Begin, End, static_cast<const UObject*>(Address),
                                  std::less<const UObject*>());
    }

    void Mark()
    {
        for (const FObjectItem& Item : Items)
        {
            if (Item.Object && !IsInClosure(Item.Object))
            {
                ReportReferences(*Item.Object);
            }
        }
        while (!State.MarkStack.IsEmpty())
        {
            ReportOwnedReferences(*State.MarkStack.Pop(false));
        }
    }

    void ReportOwnedReferences(const UObject& Object)
    {
        ReportReferences(Object);
        for (const UObject* const Owned : Object.OwnedObjects)
        {
            ReportOwnedReferences(*Owned);
        }
    }

    void ReportReferences(const UObject& Object)
    {
        for (const UClass* Class = FReflectionRegistry::Get().FindClassByType(typeid(Object)); Class;
             Class = Class->GetSuperClass())
        {
            for (const TUniquePtr<FProperty>& Property : Class->GetOwnProperties())
            {
                if (Property->IsObjectPointer())
                {
                    AddReferencedObject(Property->GetObjectValue(&Object));
                }
            }
        }
        Object.AddReferencedObjects(*this);
        ScanMemory(Object);
    }

    void ScanMemory(const UObject& Object)
    {
        if (Object.InstanceSize <= 0)
        {
            return;
        }
        const unsigned char* const Start =
            static_cast<const unsigned char*>(dynamic_cast<const void*>(&Object));
        const size_t Size = static_cast<size_t>(Object.InstanceSize);
        for (size_t Offset = 0; Offset + sizeof(void*) <= Size; Offset += alignof(void*))
        {
            const void* Word = nullptr;
            std::memcpy(&Word, Start + Offset, sizeof(Word));
            if (IsInClosure(Word))
            {
                AddReferencedObject(static_cast<const UObject*>(Word));
            }
        }
    }

    FReclaimState& State;
    const TArray<FObjectItem>& Items;
};

void FUObjectRegistry::AddReclaimCandidate(UObject* Object)
{
    // Only NewObject's objects can be destroyed by someone other than their own scope.
    if (!Object || !Object->bOwnedByOuter || Object->bReclaimCandidate ||
        Object->HasAnyFlags(RF_BeginDestroyed))
    {
        return;
    }
    FReclaimState& State = FObjectTable::Get().Reclaim;
    Object->bReclaimCandidate = true;
    State.Candidates.Add(Object);
    State.bDirty = true;
}

void FUObjectRegistry::RemoveReclaimCandidate(UObject* Object)
{
    if (!Object || !Object->bReclaimCandidate)
    {
        return;
    }
    TArray<UObject*>& Candidates = FObjectTable::Get().Reclaim.Candidates;
    Object->bReclaimCandidate = false;
    Object->bReclaimMarked = false;
    const int32 Index = Candidates.Find(Object);
    if (Index != INDEX_NONE)
    {
        // Order does not matter and a swap keeps the removal cheap.
        Candidates[Index] = Candidates.Last();
        Candidates.Pop(false);
    }
}

bool FUObjectRegistry::IsReclaimCandidate(const UObject* Object)
{
    return Object && Object->bReclaimCandidate;
}

int32 FUObjectRegistry::CollectGarbage()
{
    FObjectTable& Table = FObjectTable::Get();
    FReclaimState& State = Table.Reclaim;
    if (State.bCollecting || !State.bDirty)
    {
        return 0;
    }
    State.bCollecting = true;
    FGarbageCollector Collector(State, Table.Items);
    int32 NumDestroyed = 0;
    // A destroyed panel hands its children over as new candidates: those are decided in another pass.
    do
    {
        State.bDirty = false;
        const int32 NumThisPass = Collector.CollectOnce();
        NumDestroyed += NumThisPass;
        if (NumThisPass == 0)
        {
            break;
        }
    } while (State.bDirty);
    State.bDirty = false;
    State.bCollecting = false;
    return NumDestroyed;
}

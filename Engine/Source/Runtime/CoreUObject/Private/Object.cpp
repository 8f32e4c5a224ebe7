/*
 * Gives each UObject an entry in one shared table when it is constructed and empties that entry
 * when it is destroyed. SetPendingConstruction leaves a request that the next UObject constructor
 * takes up for its outer, name and size. An outer deletes what it owns, so destroying one object
 * destroys the tree under it. Weak pointers hold an entry index and a serial number instead of an
 * address, and ask the table whether the object is still there.
 */
#include "Object.h"

#include "Class.h"
#include "Map.h"
#include "ObjectTable.h"
#include "Package.h"
#include "ReflectionRegistry.h"
#include "UObjectRegistry.h"
#include "WeakObjectPtr.h"

namespace
{
using UE::CoreUObject::Private::FObjectItem;
using UE::CoreUObject::Private::FObjectTable;
using UE::CoreUObject::Private::FPendingConstruction;

FName MakeUniqueName(const UClass* Class)
{
    const FName Base = Class ? Class->GetFName() : FName(TEXT("Object"));
    int32& Counter = FObjectTable::Get().NameCounters.FindOrAdd(Base);
    // The number is kept beside the class name, so that made-up names do not grow the name table.
    return FName(Base, static_cast<uint32>(Counter++));
}
} // namespace

UObject::UObject()
{
    FObjectTable& Table = FObjectTable::Get();
    if (Table.Pending.bPending)
    {
        // Made by NewObject: owned by the outer, or by the transient package.
        FPendingConstruction Pending = Table.Pending;
        // Cleared at once, so that objects built inside this one's derived constructor do not take
        // the same request.
        Table.Pending = FPendingConstruction();
        Outer = Pending.Outer ? Pending.Outer : GetTransientPackage();
        // The class comes with the request because typeid would still give UObject while this base
        // constructor runs.
        Name = Pending.Name.IsNone() ? MakeUniqueName(Pending.Class) : Pending.Name;
        InstanceSize = Pending.InstanceSize;
        bOwnedByOuter = true;
        Outer->OwnedObjects.Add(this);
    }
    FUObjectRegistry::RegisterObject(this);
}

UObject::~UObject()
{
    SetFlags(RF_BeginDestroyed);
    FUObjectRegistry::UnregisterObject(this);
    // The candidate list holds bare pointers, so a dying object must leave it.
    if (bReclaimCandidate)
    {
        FUObjectRegistry::RemoveReclaimCandidate(this);
    }
    while (!OwnedObjects.IsEmpty())
    {
        UObject* Child = OwnedObjects.Pop(false);
        // The child is already off the list, so its destructor must not look for itself there.
        Child->bOwnedByOuter = false;
        delete Child;
    }
    if (Outer && bOwnedByOuter)
    {
        Outer->OwnedObjects.RemoveSingle(this);
    }
}

UClass* UObject::GetClass() const
{
    return FReflectionRegistry::Get().GetClassForType(typeid(*this));
}

bool UObject::IsA(const UClass* Class) const
{
    return Class && Class->IsInstance(this);
}

UWorld* UObject::GetWorld() const
{
    return Outer ? Outer->GetWorld() : nullptr;
}

// The request waits for the next UObject constructor, whichever object that belongs to, so the
// construction must follow directly.
void FUObjectRegistry::SetPendingConstruction(UObject* Outer, const FName& Name, const UClass* Class,
                                              const int32 InstanceSize)
{
    FPendingConstruction& Pending = FObjectTable::Get().Pending;
    Pending.bPending = true;
    Pending.Outer = Outer;
    Pending.Name = Name;
    Pending.Class = Class;
    Pending.InstanceSize = InstanceSize;
}

void FUObjectRegistry::RegisterObject(UObject* Object)
{
    FObjectTable& Table = FObjectTable::Get();
    int32 Index;
    if (!Table.FreeIndices.IsEmpty())
    {
        Index = Table.FreeIndices.Pop(false);
    }
    else
    {
        Index = Table.Items.AddDefaulted();
    }
    Table.Items[Index].Object = Object;
    // If entry 5 is freed with serial 12 and reused with serial 40, a weak pointer holding 5 and
    // 12 no longer matches.
    Table.Items[Index].SerialNumber = Table.NextSerialNumber++;
    Object->ObjectIndex = Index;
    Object->SerialNumber = Table.Items[Index].SerialNumber;
    ++Table.NumLive;
}

void FUObjectRegistry::UnregisterObject(UObject* Object)
{
    FObjectTable& Table = FObjectTable::Get();
    if (!Table.Items.IsValidIndex(Object->ObjectIndex) || Table.Items[Object->ObjectIndex].Object != Object)
    {
        return;
    }
    Table.Items[Object->ObjectIndex] = FObjectItem();
    Table.FreeIndices.Add(Object->ObjectIndex);
    --Table.NumLive;
}

void FUObjectRegistry::ReserveObjects(const int32 Count)
{
    // With 100 entries, 4 of them free, a Count of 10 reserves 106. The free list gets the same
    // room, since every entry may become free.
    FObjectTable& Table = FObjectTable::Get();
    // New objects take the free entries first.
    const int32 NumEntries = Table.Items.Num() + FMath::Max(Count - Table.FreeIndices.Num(), 0);
    Table.Items.Reserve(NumEntries);
    Table.FreeIndices.Reserve(NumEntries);
}

UObject* FUObjectRegistry::ResolveIndex(const int32 Index, const int32 SerialNumber)
{
    const FObjectTable& Table = FObjectTable::Get();
    if (!Table.Items.IsValidIndex(Index) || Table.Items[Index].SerialNumber != SerialNumber)
    {
        return nullptr;
    }
    return Table.Items[Index].Object;
}

void FUObjectRegistry::DestroyObject(UObject* Object)
{
    if (!Object)
    {
        return;
    }
    // Only NewObject objects live on the heap under an owner; the rest end with their own scope.
    check(Object->bOwnedByOuter);
    // Flagged before the delete, so weak pointers stop resolving before the derived destructors
    // run.
    Object->SetFlags(RF_BeginDestroyed);
    delete Object;
}

void FUObjectRegistry::ShutdownAll()
{
    FObjectTable& Table = FObjectTable::Get();
    if (UPackage* Package = Table.TransientPackage)
    {
        // Cleared first, so that nothing destroyed along with the package can be handed the dying
        // one.
        Table.TransientPackage = nullptr;
        delete Package;
    }
    Table.NameCounters.Empty();
}

int32 FUObjectRegistry::GetNumLiveObjects()
{
    return FObjectTable::Get().NumLive;
}

UPackage* GetTransientPackage()
{
    return FUObjectRegistry::GetOrMakeTransientPackage();
}

UPackage* FUObjectRegistry::GetOrMakeTransientPackage()
{
    FObjectTable& Table = FObjectTable::Get();
    if (!Table.TransientPackage)
    {
        // Made outside NewObject so that it has no owner of its own.
        const FPendingConstruction Saved = Table.Pending;
        // A request still waiting is set aside, or the package's own constructor would take it.
        Table.Pending = FPendingConstruction();
        Table.TransientPackage = new UPackage();
        Table.TransientPackage->Name = FName(TEXT("/Engine/Transient"));
        Table.Pending = Saved;
    }
    return Table.TransientPackage;
}

FWeakObjectPtr& FWeakObjectPtr::operator=(const UObject* Object)
{
    // An object already being destroyed leaves the pointer empty, not stale.
    if (Object && !Object->HasAnyFlags(RF_BeginDestroyed))
    {
        ObjectIndex = Object->GetUniqueID();
        ObjectSerialNumber = Object->GetSerialNumber();
    }
    else
    {
        Reset();
    }
    return *this;
}

UObject* FWeakObjectPtr::Get(const bool bEvenIfGarbage) const
{
    if (ObjectIndex == INDEX_NONE)
    {
        return nullptr;
    }
    UObject* Object = FUObjectRegistry::ResolveIndex(ObjectIndex, ObjectSerialNumber);
    // bEvenIfGarbage lifts only the garbage check; an object being destroyed gives null either
    // way.
    if (!Object || Object->HasAnyFlags(RF_BeginDestroyed) || (!bEvenIfGarbage && Object->IsGarbage()))
    {
        return nullptr;
    }
    return Object;
}

bool FWeakObjectPtr::IsStale(const bool bEvenIfGarbage) const
{
    // A pointer that is empty is not stale; one whose object has gone is.
    return ObjectIndex != INDEX_NONE && Get(bEvenIfGarbage) == nullptr;
}

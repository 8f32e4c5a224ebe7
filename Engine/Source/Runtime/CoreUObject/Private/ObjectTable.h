#pragma once

#include "Array.h"
#include "CoreTypes.h"
#include "Map.h"
#include "NameTypes.h"
#include "WeakObjectPtr.h"

class UClass;
class UObject;
class UPackage;

namespace UE::CoreUObject::Private
{
struct FObjectItem
{
    UObject* Object = nullptr;
    int32 SerialNumber = 0;
};

struct FPendingConstruction
{
    bool bPending = false;
    UObject* Outer = nullptr;
    FName Name;
    const UClass* Class = nullptr;
    int32 InstanceSize = 0;
};

// What the collector keeps between collections, so that a collection allocates only when it meets more
// objects than any before it.
struct FReclaimState
{
    TArray<UObject*> Candidates;
    // Every candidate and everything it owns, sorted by address: the only objects a reference can keep.
    TArray<const UObject*> Closure;
    TArray<UObject*> MarkStack;
    TArray<FWeakObjectPtr> Doomed;
    bool bDirty = false;
    bool bCollecting = false;
};

struct FObjectTable
{
    TArray<FObjectItem> Items;
    TArray<int32> FreeIndices;
    int32 NextSerialNumber = 1;
    int32 NumLive = 0;
    FPendingConstruction Pending;
    TMap<FName, int32> NameCounters;
    UPackage* TransientPackage = nullptr;
    FReclaimState Reclaim;

    // Never destroyed: objects that outlive main (statics, leaked owners) still unregister safely.
    static FObjectTable& Get()
    {
        static FObjectTable* const Table = new FObjectTable();
        return *Table;
    }
};
} // namespace UE::CoreUObject::Private

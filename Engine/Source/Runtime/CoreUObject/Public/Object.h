#pragma once

#include "Array.h"
#include "CoreTypes.h"
#include "NameTypes.h"
#include "ObjectMacros.h"
#include "RecyclingAllocator.h"
#include "UnrealString.h"

class FReferenceCollector;
class UClass;
class UWorld;

// The base of every engine object. Objects made with NewObject are owned by their outer and destroyed with it
// (after the outer's own destructor has run, newest first); objects without an outer belong to the transient
// package, which FUObjectRegistry::ShutdownAll empties. Before that, an object its owner gave up on (see
// FUObjectRegistry::AddReclaimCandidate) is destroyed by CollectGarbage once nothing refers to it any more.
// MarkAsGarbage only makes IsValid false and stops weak pointers from resolving. Destructors must not touch
// their outer.
class UObject
{
public:
    UObject();
    virtual ~UObject();
    UObject(const UObject&) = delete;
    UObject& operator=(const UObject&) = delete;

    // Objects live in Core's recycled blocks, so that widgets made and reclaimed over and over stop
    // allocating once their peak count is reached (ReserveObjects makes that room up front).
    static void* operator new(const std::size_t Size) { return FRecycledBlocks::Allocate(Size); }
    static void operator delete(void* const Block, const std::size_t Size) noexcept
    {
        FRecycledBlocks::Free(Block, Size);
    }

    UObject* GetOuter() const { return Outer; }
    template <typename T> T* GetTypedOuter() const
    {
        for (UObject* Current = Outer; Current; Current = Current->Outer)
        {
            if (T* Typed = dynamic_cast<T*>(Current))
            {
                return Typed;
            }
        }
        return nullptr;
    }
    FName GetFName() const { return Name; }
    FString GetName() const { return Name.ToString(); }
    // The registered class of the object's dynamic type, or a class the registry makes up for it.
    UClass* GetClass() const;
    bool IsA(const UClass* Class) const;
    template <typename T> bool IsA() const { return dynamic_cast<const T*>(this) != nullptr; }
    // The world this object lives in: by default its outer's.
    virtual UWorld* GetWorld() const;

    void MarkAsGarbage() { SetFlags(RF_MarkAsGarbage); }
    bool IsGarbage() const { return HasAnyFlags(RF_MarkAsGarbage | RF_BeginDestroyed); }

    bool HasAnyFlags(const EObjectFlags Test) const { return (Flags & Test) != 0; }
    void SetFlags(const EObjectFlags Add) { Flags = static_cast<EObjectFlags>(Flags | Add); }

    // Index and serial number in the object table (what weak pointers hold).
    int32 GetUniqueID() const { return ObjectIndex; }
    int32 GetSerialNumber() const { return SerialNumber; }
    // The objects this one owns, oldest first.
    const TArray<UObject*>& GetOwnedObjects() const { return OwnedObjects; }
    // Room for NumMore objects owned by this one besides those it owns now.
    void ReserveOwnedObjects(const int32 NumMore) { OwnedObjects.Reserve(OwnedObjects.Num() + NumMore); }

    // Reports the objects this one refers to through members that reflection does not show; the collector
    // reads the reflected object properties and the object's own memory besides.
    virtual void AddReferencedObjects(FReferenceCollector& Collector) const { (void)Collector; }
    // Runs when the collector has decided to destroy the object, before any object of that collection is
    // destroyed: the object may still reach everything it refers to.
    virtual void BeginDestroy() {}

private:
    friend class FUObjectRegistry;
    friend class FGarbageCollector;

    UObject* Outer = nullptr;
    FName Name;
    EObjectFlags Flags = RF_NoFlags;
    int32 ObjectIndex = INDEX_NONE;
    int32 SerialNumber = 0;
    // Made by NewObject and owned by Outer (which deletes it).
    bool bOwnedByOuter = false;
    // Left to the collector by its owner, and found referenced by the collection that is marking.
    bool bReclaimCandidate = false;
    bool bReclaimMarked = false;
    // The size of the object's dynamic type when NewObject made it, else 0.
    int32 InstanceSize = 0;
    TArray<UObject*> OwnedObjects;
};

// False for null, for objects flagged as garbage and for objects being destroyed.
inline bool IsValid(const UObject* Object)
{
    return Object && !Object->IsGarbage();
}

#pragma once

#include "CoreTypes.h"
#include "NameTypes.h"
#include "ObjectMacros.h"

class UObject;
class UClass;

// The table of live objects (what weak pointers resolve through) and the object lifetimes.
class FUObjectRegistry
{
public:
    // Destroys an object made by NewObject, with everything it owns. Objects that were not made by NewObject
    // (on the stack, members) are destroyed by their own scope instead.
    static void DestroyObject(UObject* Object);
    // Destroys every object of the transient package (newest first) and the package itself.
    static void ShutdownAll();
    static int32 GetNumLiveObjects();
    // Room in the object table for Count more objects than live now, and for their removal.
    static void ReserveObjects(int32 Count);
    // The object at a table index if its serial number still matches.
    static UObject* ResolveIndex(int32 Index, int32 SerialNumber);

    // Used by NewObject: the outer, name and size the next UObject constructor takes.
    static void SetPendingConstruction(UObject* Outer, const FName& Name, const UClass* Class,
                                       int32 InstanceSize);

    // Hands an object made by NewObject to the collector: the next CollectGarbage destroys it (with what
    // it owns) unless something still refers to it. Other objects are ignored.
    static void AddReclaimCandidate(UObject* Object);
    // Its owner uses it again.
    static void RemoveReclaimCandidate(UObject* Object);
    static bool IsReclaimCandidate(const UObject* Object);
    // Destroys the candidates nothing refers to; returns how many objects it destroyed (their owned objects
    // not counted). Does nothing unless a candidate was added since the last collection.
    static int32 CollectGarbage();

private:
    friend class UObject;
    friend class UPackage* GetTransientPackage();
    static class UPackage* GetOrMakeTransientPackage();
    static void RegisterObject(UObject* Object);
    static void UnregisterObject(UObject* Object);
};

#pragma once

#include "Casts.h"
#include "Class.h"
#include "CoreTypes.h"
#include "NameTypes.h"
#include "Object.h"
#include "ObjectMacros.h"
#include "Package.h"
#include "ReflectionRegistry.h"
#include "UObjectRegistry.h"

#include <type_traits>

// Makes an object of T owned by Outer (the transient package without one). Without a name it is called
// "<ClassName>_<N>". The outer and name are already set while T's constructor runs.
template <typename T>
T* NewObject(UObject* Outer = nullptr, const FName Name = NAME_None, EObjectFlags Flags = RF_NoFlags)
{
    static_assert(std::is_base_of_v<UObject, T>, "NewObject makes UObjects");
    FUObjectRegistry::SetPendingConstruction(Outer, Name, StaticClass<T>(), static_cast<int32>(sizeof(T)));
    T* Object = new T();
    Object->SetFlags(Flags);
    return Object;
}

// Room for Count objects of T before they are made, where the most alive at once is known: that many made
// later take recycled memory.
template <typename T> void ReserveObjects(const int32 Count)
{
    static_assert(std::is_base_of_v<UObject, T>, "ReserveObjects is for UObjects");
    FRecycledBlocks::Reserve(sizeof(T), Count);
}

// Makes an object of Class, which must be T or derive from it and be instantiable; null otherwise.
// A null Class makes a T.
template <typename T>
T* NewObject(UObject* Outer, const UClass* Class, const FName Name = NAME_None,
             EObjectFlags Flags = RF_NoFlags)
{
    if (!Class)
    {
        return NewObject<T>(Outer, Name, Flags);
    }
    if (!Class->CanCreateInstance())
    {
        return nullptr;
    }
    FUObjectRegistry::SetPendingConstruction(Outer, Name, Class, Class->InstanceSize);
    UObject* Object = Class->Factory();
    T* Typed = dynamic_cast<T*>(Object);
    if (!Typed)
    {
        FUObjectRegistry::DestroyObject(Object);
        return nullptr;
    }
    Typed->SetFlags(Flags);
    return Typed;
}

// Destroys the objects given up on that nothing refers to any more. Call it where no object of the frame is
// in use: the frame loop does, after painting; a test that ticks widgets itself may too.
inline int32 CollectGarbage()
{
    return FUObjectRegistry::CollectGarbage();
}

#pragma once

#include "CoreTypes.h"

class UObject;

// Refers to an object without owning it; resolves to null once the object is destroyed or flagged as garbage.
struct FWeakObjectPtr
{
    FWeakObjectPtr() = default;
    FWeakObjectPtr(const UObject* Object) { operator=(Object); }
    FWeakObjectPtr& operator=(const UObject* Object);

    // The object, or null when it is gone (with bEvenIfGarbage a flagged but not yet destroyed object
    // resolves).
    UObject* Get(bool bEvenIfGarbage = false) const;
    bool IsValid(const bool bEvenIfGarbage = false) const { return Get(bEvenIfGarbage) != nullptr; }
    // Once referred to an object that is now gone.
    bool IsStale(bool bEvenIfGarbage = false) const;
    bool IsExplicitlyNull() const { return ObjectIndex == INDEX_NONE; }
    void Reset()
    {
        ObjectIndex = INDEX_NONE;
        ObjectSerialNumber = 0;
    }

    bool operator==(const FWeakObjectPtr& Other) const
    {
        return ObjectIndex == Other.ObjectIndex && ObjectSerialNumber == Other.ObjectSerialNumber;
    }
    bool operator!=(const FWeakObjectPtr& Other) const { return !(*this == Other); }

private:
    int32 ObjectIndex = INDEX_NONE;
    int32 ObjectSerialNumber = 0;
};

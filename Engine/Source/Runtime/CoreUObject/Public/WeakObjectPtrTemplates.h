/*
 * Puts the type T on an untyped FWeakObjectPtr: calls are forwarded to the Weak member, and Get
 * casts what it resolves back to T.
 */
#pragma once

#include "CoreTypes.h"
#include "ObjectPtr.h"
#include "WeakObjectPtr.h"

#include <type_traits>

// A typed FWeakObjectPtr.
template <typename T> class TWeakObjectPtr
{
public:
    TWeakObjectPtr() = default;
    TWeakObjectPtr(std::nullptr_t) {}
    TWeakObjectPtr(const T* Object) : Weak(Object) {}
    TWeakObjectPtr(const TObjectPtr<T>& Object) : Weak(Object.Get()) {}
    // Converts through Get, so a source whose object is gone or flagged as garbage is passed on as
    // null, not as a stale pointer. A copy of the same type keeps the index and serial number
    // instead.
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    TWeakObjectPtr(const TWeakObjectPtr<U>& Other) : Weak(Other.Get())
    {
    }

    TWeakObjectPtr& operator=(const T* Object)
    {
        Weak = Object;
        return *this;
    }

    T* Get(const bool bEvenIfGarbage = false) const { return static_cast<T*>(Weak.Get(bEvenIfGarbage)); }
    bool IsValid(const bool bEvenIfGarbage = false) const { return Weak.IsValid(bEvenIfGarbage); }
    bool IsStale(const bool bEvenIfGarbage = false) const { return Weak.IsStale(bEvenIfGarbage); }
    void Reset() { Weak.Reset(); }
    // Neither this nor operator* checks what Get returns, so the object must still resolve.
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    bool operator==(const TWeakObjectPtr& Other) const { return Weak == Other.Weak; }
    bool operator!=(const TWeakObjectPtr& Other) const { return Weak != Other.Weak; }
    // Compares the resolved object, unlike the overload above, which compares index and serial
    // number.
    bool operator==(const T* Object) const { return Get() == Object; }
    bool operator!=(const T* Object) const { return Get() != Object; }

private:
    FWeakObjectPtr Weak;
};

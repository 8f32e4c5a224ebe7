#pragma once

#include "CoreTypes.h"

#include <cstddef>
#include <functional>
#include <type_traits>

// An object pointer property: a plain pointer with the engine's wrapper type.
template <typename T> class TObjectPtr
{
public:
    using ElementType = T;

    TObjectPtr() = default;
    TObjectPtr(std::nullptr_t) {}
    TObjectPtr(T* InPtr) : Ptr(InPtr) {}
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    TObjectPtr(const TObjectPtr<U>& Other) : Ptr(Other.Get())
    {
    }

    T* Get() const { return Ptr; }
    operator T*() const { return Ptr; }
    T* operator->() const { return Ptr; }
    T& operator*() const { return *Ptr; }
    explicit operator bool() const { return Ptr != nullptr; }

    TObjectPtr& operator=(T* InPtr)
    {
        Ptr = InPtr;
        return *this;
    }

    template <typename U> bool operator==(const TObjectPtr<U>& Other) const { return Ptr == Other.Get(); }
    template <typename U> bool operator!=(const TObjectPtr<U>& Other) const { return Ptr != Other.Get(); }
    template <typename U> bool operator==(const U* Other) const { return Ptr == Other; }
    template <typename U> bool operator!=(const U* Other) const { return Ptr != Other; }
    bool operator==(std::nullptr_t) const { return Ptr == nullptr; }
    bool operator!=(std::nullptr_t) const { return Ptr != nullptr; }

private:
    T* Ptr = nullptr;
};

template <typename T, typename U> bool operator==(const U* A, const TObjectPtr<T>& B)
{
    return B == A;
}
template <typename T, typename U> bool operator!=(const U* A, const TObjectPtr<T>& B)
{
    return B != A;
}

template <typename T> struct std::hash<TObjectPtr<T>>
{
    size_t operator()(const TObjectPtr<T>& Ptr) const { return std::hash<const void*>()(Ptr.Get()); }
};

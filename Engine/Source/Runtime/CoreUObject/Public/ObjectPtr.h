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

    TObjectPtr& operator=(T* InPtr)
    {
        Ptr = InPtr;
        return *this;
    }

    // Only == is declared: the language derives != and the reversed forms (Raw == Ptr). The raw pointer is
    // taken as it comes (U*, not const U*) so that no conversion is needed and the member beats the built-in
    // pointer comparison that the implicit conversion to T* also offers (otherwise the two tie).
    template <typename U> bool operator==(const TObjectPtr<U>& Other) const { return Ptr == Other.Get(); }
    template <typename U> bool operator==(U* Other) const { return Ptr == Other; }
    bool operator==(std::nullptr_t) const { return Ptr == nullptr; }

private:
    T* Ptr = nullptr;
};

template <typename T> struct std::hash<TObjectPtr<T>>
{
    size_t operator()(const TObjectPtr<T>& Ptr) const { return std::hash<const void*>()(Ptr.Get()); }
};

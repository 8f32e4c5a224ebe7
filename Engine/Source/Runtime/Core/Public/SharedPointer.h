/*
 * Shared ownership built on the standard library. Objects enter through MakeShared, which builds
 * object and counts together, or through MakeShareable, which hands over an existing raw pointer.
 * A TSharedRef converts to a TSharedPtr freely, while the way back goes through ToSharedRef and
 * its null check; a TWeakPtr has to be pinned before the object can be used. Casts and conversions
 * between pointer types share the same counts, so the object lives until its last owner of
 * whatever type lets go.
 */
#pragma once

#include "CoreTypes.h"
#include "RecyclingAllocator.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

// Reference-counted pointers with the engine's names over std::shared_ptr / std::weak_ptr.
// TSharedRef is never null; TSharedPtr may be; TWeakPtr observes without owning.

template <typename T> class TSharedRef;
template <typename T> class TSharedPtr;
template <typename T> class TWeakPtr;

// Result of MakeShareable: becomes a TSharedPtr or a TSharedRef owning the object.
template <typename T> struct TRawPtrProxy
{
    // Must be converted exactly once: a proxy that is never converted leaks the object, and one
    // converted twice gives it two unrelated counts and a double delete.
    T* Object;
};

template <typename T> TRawPtrProxy<T> MakeShareable(T* Object)
{
    return TRawPtrProxy<T>{Object};
}

template <typename T> class TSharedPtr
{
public:
    using ElementType = T;

    TSharedPtr() = default;
    TSharedPtr(std::nullptr_t) {}
    // The standard pointer is given a U*, so it remembers to delete a U even when T is a base
    // without a virtual destructor.
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    TSharedPtr(TRawPtrProxy<U> Proxy) : Ptr(Proxy.Object)
    {
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    TSharedPtr(const TSharedPtr<U>& Other) : Ptr(Other.GetStdPtr())
    {
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    TSharedPtr(TSharedPtr<U>&& Other) : Ptr(std::move(Other.GetStdPtr()))
    {
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    TSharedPtr(const TSharedRef<U>& Other) : Ptr(Other.GetStdPtr())
    {
    }
    explicit TSharedPtr(std::shared_ptr<T> From) : Ptr(std::move(From)) {}

    bool IsValid() const { return Ptr != nullptr; }
    explicit operator bool() const { return Ptr != nullptr; }
    T* Get() const { return Ptr.get(); }
    // Neither this nor operator* checks for null; the caller must know that the pointer is set.
    T* operator->() const { return Ptr.get(); }
    // add_lvalue_reference_t keeps the declaration well formed when T is void, where T& would not
    // compile.
    std::add_lvalue_reference_t<T> operator*() const { return *Ptr; }
    void Reset() { Ptr.reset(); }
    // Defined further down, because it needs the complete TSharedRef.
    TSharedRef<T> ToSharedRef() const;

    std::shared_ptr<T>& GetStdPtr() { return Ptr; }
    const std::shared_ptr<T>& GetStdPtr() const { return Ptr; }

private:
    std::shared_ptr<T> Ptr;
};

template <typename T> class TSharedRef
{
public:
    using ElementType = T;

    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    TSharedRef(TRawPtrProxy<U> Proxy) : Ptr(Proxy.Object)
    {
        check(Ptr != nullptr);
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    TSharedRef(const TSharedRef<U>& Other) : Ptr(Other.GetStdPtr())
    {
    }
    explicit TSharedRef(std::shared_ptr<T> From) : Ptr(std::move(From)) { check(Ptr != nullptr); }

    T& Get() const { return *Ptr; }
    T* operator->() const { return Ptr.get(); }
    std::add_lvalue_reference_t<T> operator*() const { return *Ptr; }
    int32 GetSharedReferenceCount() const { return static_cast<int32>(Ptr.use_count()); }

    const std::shared_ptr<T>& GetStdPtr() const { return Ptr; }

private:
    std::shared_ptr<T> Ptr;
};

template <typename T> class TWeakPtr
{
public:
    using ElementType = T;

    TWeakPtr() = default;
    TWeakPtr(std::nullptr_t) {}
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    TWeakPtr(const TSharedPtr<U>& Other) : Ptr(Other.GetStdPtr())
    {
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    TWeakPtr(const TSharedRef<U>& Other) : Ptr(Other.GetStdPtr())
    {
    }
    explicit TWeakPtr(std::weak_ptr<T> From) : Ptr(std::move(From)) {}

    // Takes a share of ownership, or gives null once the object is gone. Prefer testing the pinned
    // pointer to calling IsValid first, since the pin keeps the object alive while it is used.
    TSharedPtr<T> Pin() const { return TSharedPtr<T>(Ptr.lock()); }
    bool IsValid() const { return !Ptr.expired(); }
    void Reset() { Ptr.reset(); }

    bool operator==(const TWeakPtr& Other) const
    {
        // Compares the counts behind the pointers and not addresses, so the answer stays the same
        // after the object dies. Two empty weak pointers are equal; an expired one does not equal
        // an empty one.
        return !Ptr.owner_before(Other.Ptr) && !Other.Ptr.owner_before(Ptr);
    }
    bool operator!=(const TWeakPtr& Other) const { return !(*this == Other); }

private:
    std::weak_ptr<T> Ptr;
};

template <typename T> TSharedRef<T> TSharedPtr<T>::ToSharedRef() const
{
    check(Ptr != nullptr);
    return TSharedRef<T>(Ptr);
}

// Lets an object hand out shared pointers to itself once a shared pointer owns it.
template <typename T> class TSharedFromThis : public std::enable_shared_from_this<T>
{
public:
    // A shared pointer must already own the object; inside its constructor none does yet, and
    // shared_from_this throws std::bad_weak_ptr.
    TSharedRef<T> AsShared() { return TSharedRef<T>(this->shared_from_this()); }
    TSharedRef<const T> AsShared() const { return TSharedRef<const T>(this->shared_from_this()); }

protected:
    // The derived type's own shared reference, for use inside its members: SharedThis(this).
    template <typename U> static TSharedRef<U> SharedThis(U* This)
    {
        // shared_from_this yields a pointer to the type named in TSharedFromThis, which may be a
        // base of U; the cast goes back down to U and keeps the same counts.
        return TSharedRef<U>(std::static_pointer_cast<U>(This->shared_from_this()));
    }
    template <typename U> static TSharedRef<const U> SharedThis(const U* This)
    {
        return TSharedRef<const U>(std::static_pointer_cast<const U>(This->shared_from_this()));
    }
};

// The object and its reference counts share one recycled block (see TRecyclingAllocator).
template <typename T, typename... ArgTypes> TSharedRef<T> MakeShared(ArgTypes&&... Args)
{
    // Sharing one block means that a surviving TWeakPtr keeps the memory from being recycled even
    // after the destructor has run. The cv qualifiers are stripped because an allocator needs a
    // plain object type.
    return TSharedRef<T>(
        std::allocate_shared<T>(TRecyclingAllocator<std::remove_cv_t<T>>(), std::forward<ArgTypes>(Args)...));
}

// Makes and drops Count objects together, so that the next Count made with MakeShared take recycled blocks:
// a pool filled before play, where the most objects ever alive at once is known.
template <typename T> void ReserveShared(const int32 Count)
{
    // Holding all of them until the function ends is what makes the blocks distinct: with Count 3,
    // dropping each at once could reuse one block three times and leave a single spare. T needs a
    // default constructor, and its constructor and destructor do run.
    std::vector<TSharedRef<T>> Made;
    // A negative Count cast to size_t would ask for an enormous reservation; the loop below does
    // nothing for it.
    Made.reserve(Count > 0 ? static_cast<size_t>(Count) : 0u);
    for (int32 Index = 0; Index < Count; ++Index)
    {
        Made.push_back(MakeShared<T>());
    }
}

// The cast is not verified at run time, so the object must really be a To; null stays null.
template <typename To, typename From> TSharedPtr<To> StaticCastSharedPtr(const TSharedPtr<From>& Ptr)
{
    return TSharedPtr<To>(std::static_pointer_cast<To>(Ptr.GetStdPtr()));
}
template <typename To, typename From> TSharedRef<To> StaticCastSharedRef(const TSharedRef<From>& Ref)
{
    return TSharedRef<To>(std::static_pointer_cast<To>(Ref.GetStdPtr()));
}

// Comparisons compare the objects pointed at.
template <typename A, typename B> bool operator==(const TSharedPtr<A>& X, const TSharedPtr<B>& Y)
{
    // Two null pointers are equal, and distinct objects with equal contents are not.
    return X.Get() == Y.Get();
}
template <typename A, typename B> bool operator!=(const TSharedPtr<A>& X, const TSharedPtr<B>& Y)
{
    return X.Get() != Y.Get();
}
template <typename A, typename B> bool operator==(const TSharedRef<A>& X, const TSharedRef<B>& Y)
{
    return &X.Get() == &Y.Get();
}
template <typename A, typename B> bool operator!=(const TSharedRef<A>& X, const TSharedRef<B>& Y)
{
    return &X.Get() != &Y.Get();
}
template <typename A, typename B> bool operator==(const TSharedPtr<A>& X, const TSharedRef<B>& Y)
{
    return X.Get() == &Y.Get();
}
template <typename A, typename B> bool operator!=(const TSharedPtr<A>& X, const TSharedRef<B>& Y)
{
    return X.Get() != &Y.Get();
}
template <typename A, typename B> bool operator==(const TSharedRef<A>& X, const TSharedPtr<B>& Y)
{
    return &X.Get() == Y.Get();
}
template <typename A, typename B> bool operator!=(const TSharedRef<A>& X, const TSharedPtr<B>& Y)
{
    return &X.Get() != Y.Get();
}
template <typename A> bool operator==(const TSharedPtr<A>& X, std::nullptr_t)
{
    return !X.IsValid();
}
template <typename A> bool operator!=(const TSharedPtr<A>& X, std::nullptr_t)
{
    return X.IsValid();
}
template <typename A> bool operator==(std::nullptr_t, const TSharedPtr<A>& X)
{
    return !X.IsValid();
}
template <typename A> bool operator!=(std::nullptr_t, const TSharedPtr<A>& X)
{
    return X.IsValid();
}

template <typename T> uint32 GetTypeHash(const TSharedPtr<T>& Ptr)
{
    return static_cast<uint32>(std::hash<const void*>()(Ptr.Get()));
}
template <typename T> uint32 GetTypeHash(const TSharedRef<T>& Ref)
{
    return static_cast<uint32>(std::hash<const void*>()(&Ref.Get()));
}

// Lets the pointers serve as keys in the standard unordered containers, hashed by address in line
// with ==.
template <typename T> struct std::hash<TSharedPtr<T>>
{
    size_t operator()(const TSharedPtr<T>& Ptr) const { return std::hash<const void*>()(Ptr.Get()); }
};
template <typename T> struct std::hash<TSharedRef<T>>
{
    size_t operator()(const TSharedRef<T>& Ref) const { return std::hash<const void*>()(&Ref.Get()); }
};

/*
 * Wraps std::optional so that reading the value through GetValue, * or -> first checks that one is
 * set.
 */
#pragma once

#include "CoreTypes.h"

#include <optional>
#include <utility>

template <typename T> class TOptional
{
public:
    TOptional() = default;
    TOptional(const T& Value) : Value(Value) {}
    TOptional(T&& Value) : Value(std::move(Value)) {}

    bool IsSet() const { return Value.has_value(); }
    const T& GetValue() const
    {
        check(IsSet());
        return *Value;
    }
    T& GetValue()
    {
        check(IsSet());
        return *Value;
    }
    /* Returns a reference, to Default itself when unset, so the result must not outlive a
       temporary passed as Default. */
    const T& Get(const T& Default) const { return IsSet() ? *Value : Default; }
    void Reset() { Value.reset(); }
    template <typename... ArgTypes> T& Emplace(ArgTypes&&... Args)
    {
        return Value.emplace(std::forward<ArgTypes>(Args)...);
    }

    const T& operator*() const { return GetValue(); }
    T& operator*() { return GetValue(); }
    const T* operator->() const { return &GetValue(); }
    T* operator->() { return &GetValue(); }

    /* Two unset optionals are equal; an unset one never equals a set one. */
    bool operator==(const TOptional& Other) const { return Value == Other.Value; }
    bool operator!=(const TOptional& Other) const { return Value != Other.Value; }

private:
    std::optional<T> Value;
};

/*
 * Keeps a key and a value as public members; the constructor moves its by-value arguments in, and
 * equality needs both halves equal.
 */
#pragma once

#include <utility>

template <typename KeyType, typename ValueType> struct TPair
{
    KeyType Key;
    ValueType Value;

    TPair() = default;
    TPair(KeyType InKey, ValueType InValue) : Key(std::move(InKey)), Value(std::move(InValue)) {}

    bool operator==(const TPair& Other) const { return Key == Other.Key && Value == Other.Value; }
    bool operator!=(const TPair& Other) const { return !(*this == Other); }
};

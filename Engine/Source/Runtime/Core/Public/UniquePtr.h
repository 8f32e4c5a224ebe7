/*
 * Adds engine-style members to std::unique_ptr; inheriting its constructors keeps the converting
 * moves, so a MakeUnique result for a derived type can initialise a pointer to its base.
 */
#pragma once

#include <memory>
#include <utility>

// Sole ownership with the engine's member names.
template <typename T, typename Deleter = std::default_delete<T>>
class TUniquePtr : public std::unique_ptr<T, Deleter>
{
public:
    using std::unique_ptr<T, Deleter>::unique_ptr;

    bool IsValid() const { return this->get() != nullptr; }
    T* Get() const { return this->get(); }
    void Reset(T* Object = nullptr) { this->reset(Object); }
};

template <typename T, typename... ArgTypes> TUniquePtr<T> MakeUnique(ArgTypes&&... Args)
{
    return TUniquePtr<T>(new T(std::forward<ArgTypes>(Args)...));
}

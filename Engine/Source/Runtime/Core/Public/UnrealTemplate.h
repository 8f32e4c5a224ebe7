#pragma once

#include <type_traits>
#include <utility>

// The engine's spelling of the standard move helper.
template <typename T> constexpr std::remove_reference_t<T>&& MoveTemp(T&& Value)
{
    static_assert(!std::is_const_v<std::remove_reference_t<T>>, "MoveTemp of a const object copies it");
    return static_cast<std::remove_reference_t<T>&&>(Value);
}

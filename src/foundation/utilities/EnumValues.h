#pragma once
// C++ has no enum reflection: an enumeration that wants its values listed specialises
// EnumValues with `values`, an array of every value in declaration order.

#include <array>
#include <concepts>
#include <span>
#include <type_traits>

template <class E>
struct EnumValues;

template <class E>
concept ListedEnum = std::is_enum_v<E> && requires {
    {std::span<const E>(EnumValues<E>::values)};
};

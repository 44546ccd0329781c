#pragma once
#include <memory>
#include <optional>
#include <type_traits>

#include "engine/assets/FieldTraits.h"

// Traits of the stored fields of plain records; a record itself is a HasFields type.
namespace petri::record {

// A record that tidies itself after being read.
template <class T>
concept AfterRead = requires(T& t) { t.OnAfterRead(); };

// A record that names the members a stored text must hold, with the right shape, to be one at all.
template <class T>
concept RequiresMembers = requires {
    { T::kRequiredMembers.begin() };
};

template <class T>
inline constexpr bool IsOptional = false;
template <class T>
inline constexpr bool IsOptional<std::optional<T>> = true;

template <class T>
inline constexpr bool IsSharedPtr = false;
template <class T>
inline constexpr bool IsSharedPtr<std::shared_ptr<T>> = true;

// A field that may hold nothing: an optional value or a shared reference.
template <class T>
concept Nullable = IsOptional<T> || IsSharedPtr<T>;

template <class T>
struct NullableValue;
template <class T>
struct NullableValue<std::optional<T>> {
    using type = T;
};
template <class T>
struct NullableValue<std::shared_ptr<T>> {
    using type = T;
};

// A whole number stored as such: integers and enumerations, not bool.
template <class T>
concept Integer = (std::is_integral_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T>;

}  // namespace petri::record

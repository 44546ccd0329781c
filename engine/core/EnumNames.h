#pragma once
#include <optional>
#include <string_view>
#include <utility>

namespace petri {

// The one name table of an enumeration: names are shown, logged and sent to analytics.
// Specialise for each enumeration:
//   template <> struct EnumTable<WagonType> {
//       static constexpr std::pair<WagonType, std::string_view> entries[] = {{WagonType::None, "None"}, ...};
//   };
template <class E>
struct EnumTable;

template <class E>
concept NamedEnum = requires { EnumTable<E>::entries; };

// The value's name; empty for a value outside the table.
template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
    for (const auto& [v, name] : EnumTable<E>::entries)
        if (v == value) return name;
    return {};
}

template <NamedEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& [v, n] : EnumTable<E>::entries)
        if (n == name) return v;
    return std::nullopt;
}

}  // namespace petri

#pragma once
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace petri {

// The half of the screen being pressed.
enum class TapSide : std::int32_t {
    Left = -1,
    None = 0,
    Right = 1,
};

template <>
struct EnumTable<TapSide> {
    static constexpr std::pair<TapSide, std::string_view> entries[] = {
        {TapSide::Left, "Left"},
        {TapSide::None, "None"},
        {TapSide::Right, "Right"},
    };
};

}  // namespace petri

#pragma once
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace petri {

// The swipe directions a swipe controller tells apart; a combination is written as its integer.
enum class SwipeFlags : std::int32_t {
    None = 0,
    Up = 1,
    Right = 2,
    Down = 4,
    Left = 8,
    All = 15,
};

constexpr bool HasFlag(SwipeFlags set, SwipeFlags flag) {
    return (static_cast<std::int32_t>(set) & static_cast<std::int32_t>(flag)) != 0;
}

template <>
struct EnumTable<SwipeFlags> {
    static constexpr std::pair<SwipeFlags, std::string_view> entries[] = {
        {SwipeFlags::None, "None"}, {SwipeFlags::Up, "Up"},     {SwipeFlags::Right, "Right"},
        {SwipeFlags::Down, "Down"}, {SwipeFlags::Left, "Left"}, {SwipeFlags::All, "All"},
    };
};

}  // namespace petri

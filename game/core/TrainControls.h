#pragma once
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace petri {

// The steering scheme of a level scene; the train controller names it Controls.
enum class TrainControls : std::int32_t {
    Joystick = 0,
    Tap = 1,
};

template <>
struct EnumTable<TrainControls> {
    static constexpr std::pair<TrainControls, std::string_view> entries[] = {
        {TrainControls::Joystick, "Joystick"},
        {TrainControls::Tap, "Tap"},
    };
};

}  // namespace petri

#pragma once
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace petri {

// Whether spawn positions are relative to the locomotive or world positions.
enum class SpawnPositionType : std::int32_t {
    Locomotive = 0,
    Absolute = 1,
};

template <>
struct EnumTable<SpawnPositionType> {
    static constexpr std::pair<SpawnPositionType, std::string_view> entries[] = {
        {SpawnPositionType::Locomotive, "Locomotive"},
        {SpawnPositionType::Absolute, "Absolute"},
    };
};

}  // namespace petri

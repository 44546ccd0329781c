#pragma once
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace petri {

// A level's difficulty, named for analytics only; 0 has no name.
enum class DifficultyLevelType : std::int32_t {
    Easy = 1,
    Medium = 2,
    Hard = 3,
};

template <>
struct EnumTable<DifficultyLevelType> {
    static constexpr std::pair<DifficultyLevelType, std::string_view> entries[] = {
        {DifficultyLevelType::Easy, "Easy"},
        {DifficultyLevelType::Medium, "Medium"},
        {DifficultyLevelType::Hard, "Hard"},
    };
};

}  // namespace petri

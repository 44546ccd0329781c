/*
 * Numbers and names the choices for how much of the train a revive brings back.
 */
#pragma once
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace petri {

// What a revive restores.
enum class ReviveType : std::int32_t {
    // Explicit numbers keep each choice's value when lines are reordered or added between them.
    Locomotive_Only = 0,
    Locomotive_Heal_Current_Wagons = 1,
    All_Wagons = 2,
};

template <>
struct EnumTable<ReviveType> {
    static constexpr std::pair<ReviveType, std::string_view> entries[] = {
        {ReviveType::Locomotive_Only, "Locomotive_Only"},
        {ReviveType::Locomotive_Heal_Current_Wagons, "Locomotive_Heal_Current_Wagons"},
        {ReviveType::All_Wagons, "All_Wagons"},
    };
};

}  // namespace petri

#pragma once
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace petri {

// A permanent locomotive upgrade bought in the menu. AttackSpeed only matters to the gun locomotive.
enum class UpgradeType : std::int32_t {
    Armor = 0,
    Speed = 1,
    RamDamage = 2,
    Radius = 3,
    AttackSpeed = 4,
};

template <>
struct EnumTable<UpgradeType> {
    static constexpr std::pair<UpgradeType, std::string_view> entries[] = {
        {UpgradeType::Armor, "Armor"},
        {UpgradeType::Speed, "Speed"},
        {UpgradeType::RamDamage, "RamDamage"},
        {UpgradeType::Radius, "Radius"},
        {UpgradeType::AttackSpeed, "AttackSpeed"},
    };
};

}  // namespace petri

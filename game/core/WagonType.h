/*
 * Gives the wagon kinds fixed numbers and pairs each with its text name. GameData keeps a list of
 * these values and both record writers store the number, so renumbering a kind changes the meaning
 * of existing progress. A new kind takes an unused number and its own row in the table.
 */
#pragma once
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace petri {

// The kind of wagon, which is the kind of module it carries. The locomotive keeps None.
enum class WagonType : std::int32_t {
    None = 0,
    Turret = 1,
    Shotgun = 2,
    Pusher = 3,
    Healer = 4,
    Armor = 5,
    Mace = 6,
    Freezer = 7,
    Booster = 8,
    Bomber = 9,
    Recruiter = 10,
    Launcher = 11,
};

template <>
struct EnumTable<WagonType> {
    static constexpr std::pair<WagonType, std::string_view> entries[] = {
        {WagonType::None, "None"},
        {WagonType::Turret, "Turret"},
        {WagonType::Shotgun, "Shotgun"},
        {WagonType::Pusher, "Pusher"},
        {WagonType::Healer, "Healer"},
        {WagonType::Armor, "Armor"},
        {WagonType::Mace, "Mace"},
        {WagonType::Freezer, "Freezer"},
        {WagonType::Booster, "Booster"},
        {WagonType::Bomber, "Bomber"},
        {WagonType::Recruiter, "Recruiter"},
        {WagonType::Launcher, "Launcher"},
    };
};

}  // namespace petri

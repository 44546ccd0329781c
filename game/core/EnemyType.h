/*
 * Gives each enemy kind a fixed number and a text name. The pool database uses the kind as its
 * lookup key and prints its name in errors.
 */
#pragma once
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace petri {

// The kind of enemy. The numbering is not grouped by family: stored content depends on it.
enum class EnemyType : std::int32_t {
    // Each number is written out so that reordering or inserting a line cannot shift the others. A
    // new kind takes an unused number, 13 being the next.
    Kokka = 0,
    Infusoria = 1,
    Ranger = 2,
    Infusoria_Giant = 3,
    Kokka_Big = 4,
    Infusoria_Big = 5,
    Worm = 6,
    Worm_Big = 7,
    Kokka_Mother = 8,
    Worm_Giant = 9,
    Kokka_Mother_M = 10,
    Worm_Giant_M = 11,
    Infusoria_Giant_M = 12,
};

// Every enumerator has one row here; a new kind needs its own row to have a name.
template <>
struct EnumTable<EnemyType> {
    static constexpr std::pair<EnemyType, std::string_view> entries[] = {
        {EnemyType::Kokka, "Kokka"},
        {EnemyType::Infusoria, "Infusoria"},
        {EnemyType::Ranger, "Ranger"},
        {EnemyType::Infusoria_Giant, "Infusoria_Giant"},
        {EnemyType::Kokka_Big, "Kokka_Big"},
        {EnemyType::Infusoria_Big, "Infusoria_Big"},
        {EnemyType::Worm, "Worm"},
        {EnemyType::Worm_Big, "Worm_Big"},
        {EnemyType::Kokka_Mother, "Kokka_Mother"},
        {EnemyType::Worm_Giant, "Worm_Giant"},
        {EnemyType::Kokka_Mother_M, "Kokka_Mother_M"},
        {EnemyType::Worm_Giant_M, "Worm_Giant_M"},
        {EnemyType::Infusoria_Giant_M, "Infusoria_Giant_M"},
    };
};

}  // namespace petri

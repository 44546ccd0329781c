/*
 * Numbers and names the menu states separately from GameState, whose Unlock is 11 while the one
 * here is 1, so the values don't interchange.
 */
#pragma once
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace petri {

// The main menu's two states.
enum class MetaGameState : std::int32_t {
    Upgrade = 0,
    Unlock = 1,
};

template <>
struct EnumTable<MetaGameState> {
    static constexpr std::pair<MetaGameState, std::string_view> entries[] = {
        {MetaGameState::Upgrade, "Upgrade"},
        {MetaGameState::Unlock, "Unlock"},
    };
};

}  // namespace petri

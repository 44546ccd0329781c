#pragma once
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace petri {

// A tag for pickup kinds; nothing depends on it.
enum class ItemType : std::int32_t {
    Coin = 1,
    MedKit = 2,
};

template <>
struct EnumTable<ItemType> {
    static constexpr std::pair<ItemType, std::string_view> entries[] = {
        {ItemType::Coin, "Coin"},
        {ItemType::MedKit, "MedKit"},
    };
};

}  // namespace petri

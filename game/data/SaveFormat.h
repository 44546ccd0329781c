#pragma once
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace petri {

// How Storage writes a record. The game uses JSON only.
enum class SaveFormat : std::int32_t {
    JSON = 0,
    Binary = 1,
};

template <>
struct EnumTable<SaveFormat> {
    static constexpr std::pair<SaveFormat, std::string_view> entries[] = {
        {SaveFormat::JSON, "JSON"},
        {SaveFormat::Binary, "Binary"},
    };
};

}  // namespace petri

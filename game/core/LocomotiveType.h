#pragma once
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace petri {

// Which locomotive; the non-negative values index the locomotive list. None: use the stored choice.
enum class LocomotiveType : std::int32_t {
    None = -1,
    Ram = 0,
    Flash = 1,
    Gatling = 2,
};

template <>
struct EnumTable<LocomotiveType> {
    static constexpr std::pair<LocomotiveType, std::string_view> entries[] = {
        {LocomotiveType::None, "None"},
        {LocomotiveType::Ram, "Ram"},
        {LocomotiveType::Flash, "Flash"},
        {LocomotiveType::Gatling, "Gatling"},
    };
};

}  // namespace petri

#pragma once
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace petri {

// How a tween repeats: from the start again, back and forth, or on from where the last loop ended.
// A sequence has no value to carry on from, so Incremental restarts it.
enum class LoopType { Restart, Yoyo, Incremental };

template <>
struct EnumTable<LoopType> {
    static constexpr std::pair<LoopType, std::string_view> entries[] = {
        {LoopType::Restart, "Restart"}, {LoopType::Yoyo, "Yoyo"}, {LoopType::Incremental, "Incremental"}};
};

}  // namespace petri

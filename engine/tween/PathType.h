#pragma once
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace petri {

// The shape of a path through waypoints: straight segments, or a smooth Catmull-Rom curve.
enum class PathType { Linear, CatmullRom };

// Whether a path tween also turns its target: not at all, or to face along the path.
enum class PathMode { None, ToPath };

template <>
struct EnumTable<PathType> {
    static constexpr std::pair<PathType, std::string_view> entries[] = {{PathType::Linear, "Linear"},
                                                                        {PathType::CatmullRom, "CatmullRom"}};
};

template <>
struct EnumTable<PathMode> {
    static constexpr std::pair<PathMode, std::string_view> entries[] = {{PathMode::None, "None"},
                                                                        {PathMode::ToPath, "ToPath"}};
};

}  // namespace petri

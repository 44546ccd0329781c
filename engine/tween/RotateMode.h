#pragma once
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace petri {

// How a rotation tween given Euler angles turns:
// Fast: the shortest turn to the rotation of the angles (never more than 180 degrees).
// FastBeyond360: each angle moves from its start value to the given one, so (0, 720, 0) spins twice.
// WorldAxisAdd / LocalAxisAdd: the angles are a turn added to the start rotation about world or local axes.
enum class RotateMode { Fast, FastBeyond360, WorldAxisAdd, LocalAxisAdd };

template <>
struct EnumTable<RotateMode> {
    static constexpr std::pair<RotateMode, std::string_view> entries[] = {{RotateMode::Fast, "Fast"},
                                                                          {RotateMode::FastBeyond360, "FastBeyond360"},
                                                                          {RotateMode::WorldAxisAdd, "WorldAxisAdd"},
                                                                          {RotateMode::LocalAxisAdd, "LocalAxisAdd"}};
};

}  // namespace petri

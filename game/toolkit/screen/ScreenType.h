/*
 * Lists the screen shapes a scene variant can be made for and pairs each with its text name.
 */
#pragma once
#include "engine/core/EnumNames.h"

namespace petri {

// The values are explicit, so reordering does not change them; a new shape also needs an entry in
// the table below.
enum class ScreenType : int { None = 0, iPhone = 1, iPhoneX = 2, iPad = 3 };

template <>
struct EnumTable<ScreenType> {
    static constexpr std::pair<ScreenType, std::string_view> entries[] = {
        {ScreenType::None, "None"}, {ScreenType::iPhone, "iPhone"}, {ScreenType::iPhoneX, "iPhoneX"}, {ScreenType::iPad, "iPad"}};
};

}  // namespace petri

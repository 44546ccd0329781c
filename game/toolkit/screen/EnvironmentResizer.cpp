/*
 * Compares the screen's width / height with each entry's ratio once, at start, then activates the
 * object of the nearest entry and deactivates those of the others.
 */
#include "game/toolkit/screen/EnvironmentResizer.h"

#include <cmath>

#include "engine/ui/Screen.h"

namespace petri {

EnvironmentResizer::EnvironmentResizer()
    : screenSizes{{ScreenType::iPhone, nullptr}, {ScreenType::iPhoneX, nullptr}, {ScreenType::iPad, nullptr}} {}

void EnvironmentResizer::Start() {
    if (screenSizes.empty()) return;
    const float ratio = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
    float best = 100;
    std::size_t chosen = 0;
    for (std::size_t i = 0; i < screenSizes.size(); ++i) {
        const float difference = std::abs(screenSizes[i].Size() - ratio);
        // The strict comparison keeps the earlier entry on a tie. A 1080 by 1920 screen has the
        // ratio 0.5625, so an iPhone entry wins with a difference of 0.
        if (difference < best) {
            best = difference;
            chosen = i;
        }
    }
    for (std::size_t i = 0; i < screenSizes.size(); ++i)
        if (screenSizes[i].Object) screenSizes[i].Object->SetActive(i == chosen);
}

}  // namespace petri

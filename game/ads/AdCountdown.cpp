/*
 * Counts an advertisement down by one per Tick and derives from the time left which buttons show.
 */
#include "game/ads/AdCountdown.h"

#include <algorithm>
#include <cmath>

namespace petri {

void AdCountdown::Begin(float length, float skipTime, bool skippable) {
    _length = length;
    _skipTime = skipTime;
    _skippable = skippable;
    _timeLeft = length;
    _skipVisible = false;
    // A length of zero or less shows the close button at once.
    _closeVisible = !IsRunning();
}

void AdCountdown::Tick() {
    if (!IsRunning()) return;
    _timeLeft -= 1;
    // With length 30 and skip time 5, the fifth Tick leaves 25, which meets 30 - 5.
    _skipVisible = _skippable && _timeLeft <= _length - _skipTime;
    _closeVisible = !IsRunning();
}

int AdCountdown::SecondsShown() const { return std::max(0, static_cast<int>(std::ceil(_timeLeft))); }

}  // namespace petri

#pragma once
#include "engine/assets/FieldComponent.h"
#include "engine/core/Vec2.h"
#include "game/toolkit/behaviours/AuthoredEvent.h"

namespace petri {

// Raises its event once, a random delay (between _timeRange.x and .y seconds of game time) after
// each enable and each StartTimer; several delays may run at once.
class RandomTimeEventHandler : public FieldComponent<RandomTimeEventHandler> {
public:
    template <class V>
    void Fields(V& v) {
        v("_timeRange", _timeRange);
        v("_event", _event);
    }

    void OnEnable() override { StartTimer(); }
    void StartTimer();

    AuthoredEvent<> _event;

private:
    Routine Wait(float seconds);

    Vec2 _timeRange;
};

}  // namespace petri

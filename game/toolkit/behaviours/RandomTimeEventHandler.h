#pragma once
#include "engine/assets/FieldComponent.h"
#include "engine/core/Event.h"
#include "engine/core/Vec2.h"

namespace petri {

// Raises its event once, a random delay (between _timeRange.x and .y seconds of game time) after
// each enable and each StartTimer; several delays may run at once.
class RandomTimeEventHandler : public FieldComponent<RandomTimeEventHandler> {
public:
    template <class V>
    void Fields(V& v) {
        v("_timeRange", _timeRange);
    }

    void OnEnable() override { StartTimer(); }
    void StartTimer();

    Event<> _event;

private:
    Routine Wait(float seconds);

    Vec2 _timeRange;
};

}  // namespace petri

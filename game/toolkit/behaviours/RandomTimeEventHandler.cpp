/*
 * Draws a delay once, when the timer starts, and lets a coroutine wait it out before raising the
 * event.
 */
#include "game/toolkit/behaviours/RandomTimeEventHandler.h"

#include "engine/core/Random.h"

namespace petri {

void RandomTimeEventHandler::StartTimer() { StartRoutine(Wait(Random::Range(_timeRange.x, _timeRange.y))); }

Routine RandomTimeEventHandler::Wait(float seconds) {
    co_await WaitForSeconds(seconds);
    _event.Invoke();
}

}  // namespace petri

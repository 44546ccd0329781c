#pragma once

namespace petri {

// A countdown: it runs out once the remaining time drops below zero, so a remainder of exactly zero
// is still running.
class Timer {
public:
    explicit Timer(float timeRemaining) : _time(timeRemaining) {}

    // True once the remaining time is below zero.
    bool Tick(float delta) {
        _time -= delta;
        return _time < 0.0f;
    }
    float RemainigTime() const { return _time; }

private:
    float _time;
};

}  // namespace petri

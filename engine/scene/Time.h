#pragma once

namespace petri {

struct TimeState {
    double time = 0;
    double deltaTime = 0;
    double fixedTime = 0;
    double unscaledTime = 0;
    double unscaledDeltaTime = 0;
    double timeScale = 1;
    double accumulator = 0;
    long long frameCount = 0;
    long long fixedStepCount = 0;
    bool inFixedStep = false;
};

// The world's clocks. Scaled time and frame time follow the time scale (0 stops them); real time
// does not. Inside a fixed step, Seconds and DeltaTime are the fixed clock and the fixed step.
class Time {
public:
    static constexpr double kFixedDeltaTime = 0.02;
    static constexpr double kMaximumDeltaTime = 1.0 / 3.0;

    static float Seconds() { return static_cast<float>(SecondsPrecise()); }
    static double SecondsPrecise() { return _state.inFixedStep ? _state.fixedTime : _state.time; }
    static float DeltaTime() { return static_cast<float>(_state.inFixedStep ? kFixedDeltaTime : _state.deltaTime); }
    static float FixedDeltaTime() { return static_cast<float>(kFixedDeltaTime); }
    static float UnscaledSeconds() { return static_cast<float>(_state.unscaledTime); }
    static double UnscaledSecondsPrecise() { return _state.unscaledTime; }
    static float UnscaledDeltaTime() { return static_cast<float>(_state.unscaledDeltaTime); }
    static float TimeScale() { return static_cast<float>(_state.timeScale); }
    static void SetTimeScale(float scale) { _state.timeScale = scale < 0 ? 0 : scale; }
    static long long FrameCount() { return _state.frameCount; }
    static long long FixedStepCount() { return _state.fixedStepCount; }
    static bool InFixedStep() { return _state.inFixedStep; }

private:
    friend class World;
    using State = TimeState;
    static inline State _state{};
};

}  // namespace petri

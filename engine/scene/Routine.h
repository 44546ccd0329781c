#pragma once
#include <coroutine>
#include <exception>
#include <memory>

namespace petri {

class Component;

enum class WaitKind { None, Frame, FixedStep, ScaledTime, RealTime };

// What a running routine waits for, shared by the scheduler and the handle that can stop it.
struct RoutineState {
    Component* owner = nullptr;
    std::coroutine_handle<> root;
    std::coroutine_handle<> resumePoint;
    WaitKind wait = WaitKind::None;
    double until = 0;          // for time waits
    long long afterTick = 0;   // frame or fixed-step count the wait was made in
    bool finished = false;
    bool stopped = false;
    bool running = false;  // a step is executing: stopping must not destroy the frame under it
};

// A timed routine of a component: a coroutine that awaits WaitForSeconds, NextFrame and the like.
// A routine may await another routine, which then runs to its end before the caller goes on.
class Routine {
public:
    struct promise_type {
        std::shared_ptr<RoutineState> state;
        std::coroutine_handle<> continuation;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto& p = h.promise();
                if (p.continuation) return p.continuation;
                if (p.state) p.state->finished = true;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };

    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(other._handle) { other._handle = {}; }
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Release();
            _handle = other._handle;
            other._handle = {};
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Release(); }

    // Awaiting a routine runs it inside the caller's routine.
    bool await_ready() const noexcept { return !_handle || _handle.done(); }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> caller) noexcept {
        _handle.promise().state = caller.promise().state;
        _handle.promise().continuation = caller;
        return _handle;
    }
    void await_resume() const noexcept {}

    // Hands the coroutine frame over to the scheduler.
    Handle Detach() {
        Handle h = _handle;
        _handle = {};
        return h;
    }

private:
    explicit Routine(Handle h) : _handle(h) {}
    void Release() {
        if (_handle) _handle.destroy();
        _handle = {};
    }
    Handle _handle;
};

// Stops one routine; empty once the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : _state(std::move(state)) {}
    bool IsRunning() const {
        auto s = _state.lock();
        return s && !s->finished && !s->stopped;
    }
    std::shared_ptr<RoutineState> State() const { return _state.lock(); }

private:
    std::weak_ptr<RoutineState> _state;
};

namespace detail {
struct WaitAwaiter {
    WaitKind kind;
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
}  // namespace detail

// Scaled game time; at time scale 0 it never ends.
inline detail::WaitAwaiter WaitForSeconds(double seconds) { return {WaitKind::ScaledTime, seconds}; }
inline detail::WaitAwaiter WaitForSecondsRealtime(double seconds) { return {WaitKind::RealTime, seconds}; }
// Resumes after the next frame's Update.
inline detail::WaitAwaiter NextFrame() { return {WaitKind::Frame, 0}; }
// Resumes after the physics of the next fixed step.
inline detail::WaitAwaiter NextFixedStep() { return {WaitKind::FixedStep, 0}; }

}  // namespace petri

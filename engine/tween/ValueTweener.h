#pragma once
#include <functional>
#include <utility>

#include "engine/tween/PropertyTweener.h"
#include "engine/tween/TweenMath.h"

namespace petri {

// A tween of one value reached through a getter and a setter. Normally it runs from the value it
// finds when it starts to the end value; "from" tweens instead jump at once to their start value.
// Relative: the end value is an offset from the start value.
template <class T>
class ValueTweener : public PropertyTweener {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    ValueTweener(Object& target, Getter getter, Setter setter, T end, float duration)
        : PropertyTweener(&target, duration),
          _getter(std::move(getter)),
          _setter(std::move(setter)),
          _endArgument(end) {}

    // Runs from the given end value back to the current one.
    void SetFrom() {
        if (IsStarted()) return;
        _origin = Origin::Swapped;
        _captured = _getter();
        Resolve();
    }
    // Runs from this value to the end value.
    void SetFrom(T start) {
        if (IsStarted()) return;
        _origin = Origin::Given;
        _start = start;
        Resolve();
    }
    void SetRelative(bool relative) {
        _relative = relative;
        if (_origin != Origin::Current && !IsStarted()) Resolve();
    }

private:
    enum class Origin { Current, Swapped, Given };

    T EndFrom(T start) const { return _relative ? TweenMath<T>::Offset(start, _endArgument) : _endArgument; }

    void Resolve() {
        if (_origin == Origin::Swapped) {
            _end = _captured;
            _start = EndFrom(_captured);
        } else {
            _end = EndFrom(_start);
        }
        _setter(_start);
    }

    void Startup() override {
        if (_origin != Origin::Current) return;
        _start = _getter();
        _end = EndFrom(_start);
    }
    void Apply(float eased, float, long long loopsDone) override {
        _setter(TweenMath<T>::At(_start, _end, eased, loopsDone));
    }

    Getter _getter;
    Setter _setter;
    T _endArgument;
    T _start{};
    T _end{};
    T _captured{};
    Origin _origin = Origin::Current;
    bool _relative = false;
};

}  // namespace petri

#pragma once
#include "engine/core/Color.h"
#include "engine/core/Quat.h"
#include "engine/core/Vec2.h"
#include "engine/tween/BasicTweenHandle.h"

namespace petri {

// A handle to a tween of a value: also sets where the value starts.
class TweenHandle : public BasicTweenHandle<TweenHandle> {
public:
    using BasicTweenHandle::BasicTweenHandle;

    // From: the tween runs from its end value back to the current value, which it jumps to at once.
    TweenHandle& From();
    // From(value): it runs from this value, jumped to at once, to its end value.
    TweenHandle& From(float start) { return FromValue(start); }
    TweenHandle& From(Vec2 start) { return FromValue(start); }
    TweenHandle& From(Vec3 start) { return FromValue(start); }
    TweenHandle& From(Color start) { return FromValue(start); }
    TweenHandle& From(Quat start) { return FromValue(start); }
    // The end value is an offset from the start value.
    TweenHandle& SetRelative(bool relative = true);

private:
    friend class SequenceHandle;
    template <class T>
    TweenHandle& FromValue(T start);
};

}  // namespace petri

/*
 * Carries start-value settings from a handle to the tween behind it. Each setter passes Change a
 * lambda that receives a plain Tweener, finds the concrete ValueTweener by dynamic_cast and calls
 * SetFrom or SetRelative on it. When no cast fits, the tween is left as it was and an error is
 * logged.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/core/Log.h"
#include "engine/tween/ValueTweener.h"

namespace petri {
namespace {

// Only plain value tweens have a start value of their own.
template <class Action>
void OnValueTween(Tweener& tween, Action action) {
    if (auto* t = dynamic_cast<ValueTweener<float>*>(&tween)) return action(*t);
    if (auto* t = dynamic_cast<ValueTweener<Vec2>*>(&tween)) return action(*t);
    if (auto* t = dynamic_cast<ValueTweener<Vec3>*>(&tween)) return action(*t);
    if (auto* t = dynamic_cast<ValueTweener<Color>*>(&tween)) return action(*t);
    if (auto* t = dynamic_cast<ValueTweener<Quat>*>(&tween)) return action(*t);
    Log::Error("This kind of tween has no start value to set or make relative.");
}

}  // namespace

TweenHandle& TweenHandle::From() {
    return Change([](Tweener& tween) { OnValueTween(tween, [](auto& t) { t.SetFrom(); }); });
}

TweenHandle& TweenHandle::SetRelative(bool relative) {
    return Change(
        [relative](Tweener& tween) { OnValueTween(tween, [relative](auto& t) { t.SetRelative(relative); }); });
}

template <class T>
TweenHandle& TweenHandle::FromValue(T start) {
    return Change([start](Tweener& tween) {
        if (auto* t = dynamic_cast<ValueTweener<T>*>(&tween))
            t->SetFrom(start);
        else
            Log::Error("A tween was given a start value of another type than its own.");
    });
}

// The template body is visible only here, so the inline From overloads in the header link against
// these instantiations. A new value type needs a line here and a cast in OnValueTween.
template TweenHandle& TweenHandle::FromValue(float);
template TweenHandle& TweenHandle::FromValue(Vec2);
template TweenHandle& TweenHandle::FromValue(Vec3);
template TweenHandle& TweenHandle::FromValue(Color);
template TweenHandle& TweenHandle::FromValue(Quat);

}  // namespace petri

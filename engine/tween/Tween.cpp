/*
 * Builds the tweener for each kind of animation, hands it to the world's TweenManager and returns
 * a weak handle for further settings. Most calls reduce to a getter, a setter and an end value
 * that go through Value, while paths, jumps and added turns have tweeners of their own. All of
 * them meet in Play, except sequences, which need their own handle type.
 */
#include "engine/tween/Tween.h"

#include <memory>
#include <utility>

#include "engine/scene/Transform.h"
#include "engine/tween/JumpTweener.h"
#include "engine/tween/PathTweener.h"
#include "engine/tween/RotationAddTweener.h"
#include "engine/tween/SequenceTweener.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTweener.h"

namespace petri {
namespace {

TweenManager& Manager() { return World::Instance().Service<TweenManager>(); }

template <class T>
TweenHandle Play(std::shared_ptr<T> tween) {
    // Taken before the move below, which leaves `tween` empty. Being weak, the handle does not
    // keep the tween alive.
    std::weak_ptr<Tweener> handle = tween;
    Manager().Add(std::move(tween));
    return TweenHandle(std::move(handle));
}

// T ties the getter, setter and end value to one type. Callers passing lambdas must name it, since
// it cannot be deduced from them; callers passing std::function objects need not.
template <class T>
TweenHandle Value(Object& target, std::function<T()> get, std::function<void(T)> set, T to, float duration) {
    return Play(std::make_shared<ValueTweener<T>>(target, std::move(get), std::move(set), to, duration));
}

// One coordinate of a position: 0 x, 1 y, 2 z.
TweenHandle Axis(Transform& t, int axis, float to, float duration) {
    // The lambdas hold the transform by reference and must not run once it is gone, so it is also
    // passed as the target whose life the tween tracks.
    return Value<float>(
        t, [&t, axis] { return axis == 0   ? t.Position().x
                               : axis == 1 ? t.Position().y
                                           : t.Position().z; },
        [&t, axis](float v) {
            // The position is read afresh for each write and only one coordinate replaced, so
            // MoveX and MoveY can run on one transform together.
            Vec3 p = t.Position();
            (axis == 0 ? p.x : axis == 1 ? p.y : p.z) = v;
            t.SetPosition(p);
        },
        to, duration);
}

// Serves world and local rotation alike: `local` picks the accessors, `mode` picks what is
// interpolated.
TweenHandle Turn(Transform& t, bool local, Vec3 angles, float duration, RotateMode mode) {
    std::function<Quat()> get = [&t, local] { return local ? t.LocalRotation() : t.Rotation(); };
    std::function<void(Quat)> set = [&t, local](Quat q) { local ? t.SetLocalRotation(q) : t.SetRotation(q); };
    switch (mode) {
        case RotateMode::Fast:
            // Converting the angles to a rotation first drops full turns, so 370 degrees about one
            // axis ends like 10.
            return Value(t, std::move(get), std::move(set), Quat::Euler(angles), duration);
        case RotateMode::FastBeyond360:
            // Interpolates the angles themselves, so going from 0 to 720 passes through 360
            // instead of standing still.
            return Value<Vec3>(
                t, [&t, local] { return local ? t.LocalEulerAngles() : t.EulerAngles(); },
                [&t, local](Vec3 e) { local ? t.SetLocalEulerAngles(e) : t.SetEulerAngles(e); }, angles, duration);
        // Both modes share one tweener and differ only in the side on which the turn is applied.
        case RotateMode::WorldAxisAdd:
        case RotateMode::LocalAxisAdd:
            return Play(std::make_shared<RotationAddTweener>(t, std::move(get), std::move(set), angles,
                                                             mode == RotateMode::LocalAxisAdd, duration));
    }
    // Only a mode outside the enumerators gets here; the empty handle then ignores every call.
    return {};
}

}  // namespace

TweenHandle Tween::Move(Transform& t, Vec3 to, float duration) {
    return Value<Vec3>(
        t, [&t] { return t.Position(); }, [&t](Vec3 p) { t.SetPosition(p); }, to, duration);
}

// The axis index must be 0, 1 or 2, as Axis treats other values as z.
TweenHandle Tween::MoveX(Transform& t, float to, float duration) { return Axis(t, 0, to, duration); }
TweenHandle Tween::MoveY(Transform& t, float to, float duration) { return Axis(t, 1, to, duration); }
TweenHandle Tween::MoveZ(Transform& t, float to, float duration) { return Axis(t, 2, to, duration); }

TweenHandle Tween::LocalMove(Transform& t, Vec3 to, float duration) {
    return Value<Vec3>(
        t, [&t] { return t.LocalPosition(); }, [&t](Vec3 p) { t.SetLocalPosition(p); }, to, duration);
}

TweenHandle Tween::Scale(Transform& t, Vec3 to, float duration) {
    return Value<Vec3>(
        t, [&t] { return t.LocalScale(); }, [&t](Vec3 s) { t.SetLocalScale(s); }, to, duration);
}

// Expands the factor to equal x, y and z, so a scale that starts uneven still ends uniform.
TweenHandle Tween::Scale(Transform& t, float uniform, float duration) {
    return Scale(t, Vec3::One() * uniform, duration);
}

// The end is a rotation, not angles, so it cannot ask for extra full turns; the Euler overload
// with FastBeyond360 can.
TweenHandle Tween::Rotate(Transform& t, Quat to, float duration) {
    return Value<Quat>(
        t, [&t] { return t.Rotation(); }, [&t](Quat q) { t.SetRotation(q); }, to, duration);
}

TweenHandle Tween::LocalRotate(Transform& t, Quat to, float duration) {
    return Value<Quat>(
        t, [&t] { return t.LocalRotation(); }, [&t](Quat q) { t.SetLocalRotation(q); }, to, duration);
}

TweenHandle Tween::Rotate(Transform& t, Vec3 eulerAngles, float duration, RotateMode mode) {
    return Turn(t, false, eulerAngles, duration, mode);
}

TweenHandle Tween::LocalRotate(Transform& t, Vec3 eulerAngles, float duration, RotateMode mode) {
    return Turn(t, true, eulerAngles, duration, mode);
}

// The waypoints exclude the starting position, which the tweener puts in front when it starts.
TweenHandle Tween::Path(Transform& t, std::vector<Vec3> waypoints, float duration, PathType type, PathMode mode,
                        int resolution) {
    return Play(std::make_shared<PathTweener>(t, std::move(waypoints), duration, type, mode, resolution));
}

// Works on the world position, and `to` is where the last hop lands.
TweenHandle Tween::Jump(Transform& t, Vec3 to, float height, int jumps, float duration) {
    return Play(std::make_shared<JumpTweener>(
        t, [&t] { return t.Position(); }, [&t](Vec3 p) { t.SetPosition(p); }, to, height, jumps, duration));
}

// The target is used for lifetime and for Kill and Rewind by target; the value itself is reached
// only through `get` and `set`, so whatever they capture must last as long as the tween.
TweenHandle Tween::To(Object& target, std::function<float()> get, std::function<void(float)> set, float to,
                      float duration) {
    return Value(target, std::move(get), std::move(set), to, duration);
}

TweenHandle Tween::To(Object& target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to,
                      float duration) {
    return Value(target, std::move(get), std::move(set), to, duration);
}

TweenHandle Tween::To(Object& target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to,
                      float duration) {
    return Value(target, std::move(get), std::move(set), to, duration);
}

TweenHandle Tween::To(Object& target, std::function<Color()> get, std::function<void(Color)> set, Color to,
                      float duration) {
    return Value(target, std::move(get), std::move(set), to, duration);
}

TweenHandle Tween::Fade(Object& target, std::function<Color()> get, std::function<void(Color)> set, float alpha,
                        float duration) {
    // Only alpha is tweened. The setter reads the current colour each time, so changes made
    // elsewhere to red, green and blue survive the fade. `get` is copied into both lambdas because
    // each needs it.
    return Value<float>(
        target, [get] { return get().a; }, [get, set](float a) { set(get().WithAlpha(a)); }, alpha, duration);
}

// The sequence is handed to the manager while still empty; steps can be added through the handle
// until it starts.
SequenceHandle Tween::Sequence() {
    auto sequence = std::make_shared<SequenceTweener>();
    std::weak_ptr<Tweener> handle = sequence;
    Manager().Add(std::move(sequence));
    return SequenceHandle(std::move(handle));
}

int Tween::Kill(const Object& target, bool complete) { return Manager().Kill(target, complete); }

int Tween::Rewind(const Object& target) { return Manager().Rewind(target); }

}  // namespace petri

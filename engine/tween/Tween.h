#pragma once
#include <functional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Quat.h"
#include "engine/core/Vec2.h"
#include "engine/tween/PathType.h"
#include "engine/tween/RotateMode.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenHandle.h"

namespace petri {

class Object;
class Transform;

// Makes tweens: each starts playing in the world's tween step, with the out-quad ease, no delay
// and one loop, and answers to its target (the object given first) in Kill and Rewind.
class Tween {
public:
    static TweenHandle Move(Transform& transform, Vec3 to, float duration);
    static TweenHandle MoveX(Transform& transform, float to, float duration);
    static TweenHandle MoveY(Transform& transform, float to, float duration);
    static TweenHandle MoveZ(Transform& transform, float to, float duration);
    static TweenHandle LocalMove(Transform& transform, Vec3 to, float duration);
    static TweenHandle Scale(Transform& transform, Vec3 to, float duration);
    static TweenHandle Scale(Transform& transform, float uniform, float duration);
    // The shortest turn to a rotation, of the world or the local rotation.
    static TweenHandle Rotate(Transform& transform, Quat to, float duration);
    static TweenHandle LocalRotate(Transform& transform, Quat to, float duration);
    static TweenHandle Rotate(Transform& transform, Vec3 eulerAngles, float duration,
                              RotateMode mode = RotateMode::Fast);
    static TweenHandle LocalRotate(Transform& transform, Vec3 eulerAngles, float duration,
                                   RotateMode mode = RotateMode::Fast);
    // From the world position at the start through world waypoints.
    static TweenHandle Path(Transform& transform, std::vector<Vec3> waypoints, float duration,
                            PathType type = PathType::Linear, PathMode mode = PathMode::None, int resolution = 10);
    // To a world position in hops `height` high.
    static TweenHandle Jump(Transform& transform, Vec3 to, float height, int jumps, float duration);

    // Any value reached through a getter and a setter; the tween lives no longer than target.
    static TweenHandle To(Object& target, std::function<float()> get, std::function<void(float)> set, float to,
                          float duration);
    static TweenHandle To(Object& target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to,
                          float duration);
    static TweenHandle To(Object& target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to,
                          float duration);
    static TweenHandle To(Object& target, std::function<Color()> get, std::function<void(Color)> set, Color to,
                          float duration);
    // Only the alpha of a colour.
    static TweenHandle Fade(Object& target, std::function<Color()> get, std::function<void(Color)> set, float alpha,
                            float duration);

    static SequenceHandle Sequence();

    // Every tween of a target (not those inside sequences); returns how many there were.
    static int Kill(const Object& target, bool complete = false);
    // Rewinds them to their start and pauses them.
    static int Rewind(const Object& target);
};

}  // namespace petri

#pragma once
#include <vector>

#include "engine/assets/FieldComponent.h"
#include "engine/tween/PathType.h"
#include "game/toolkit/tween/AbstractTween.h"

namespace petri {

// Takes `Target` along the world positions of waypoint transforms, forward in their order or
// backward in the reverse order; resetting always puts it back where it stood when created.
class PathTween : public FieldComponent<PathTween, AbstractTween> {
public:
    template <class V>
    void Fields(V& v) {
        AbstractTween::Fields(v);
        v("path", path);
        v("pathType", pathType);
        v("pathMode", pathMode);
    }

    std::vector<Ref<Transform>> path;
    PathType pathType = PathType::Linear;
    PathMode pathMode = PathMode::None;
    Vec3 startPosition;
    Quat startRotation;
    std::vector<Vec3> pathPos;
    std::vector<Vec3> pathPosReverse;

    // Adds points to both lists, then reverses the whole reverse list (isStart) or the whole forward list.
    void SetValue(const std::vector<Vec3>& points, bool isStart);

    void Awake() override;
    void ResetValue(bool straight) override;

protected:
    TweenHandle CreateTween(bool straight) override;
};

}  // namespace petri

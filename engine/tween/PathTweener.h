#pragma once
#include <optional>
#include <vector>

#include "engine/tween/PathType.h"
#include "engine/tween/PropertyTweener.h"
#include "engine/tween/TweenPath.h"

namespace petri {

class Transform;

// Moves a transform's world position from where it starts through waypoints; with ToPath it also
// turns the transform to face along the path.
class PathTweener : public PropertyTweener {
public:
    PathTweener(Transform& target, std::vector<Vec3> waypoints, float duration, PathType type, PathMode mode,
                int resolution);

private:
    void Startup() override;
    void Apply(float eased, float linear, long long loopsDone) override;

    Transform& _transform;
    std::vector<Vec3> _waypoints;
    PathType _type;
    PathMode _mode;
    int _resolution;
    std::optional<TweenPath> _path;
};

}  // namespace petri

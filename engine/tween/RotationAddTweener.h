#pragma once
#include <functional>

#include "engine/core/Quat.h"
#include "engine/tween/PropertyTweener.h"

namespace petri {

// Adds a turn, given as Euler angles, to the rotation found at the start: about the axes of the
// rotation's own space (local) or of the space it lives in (world).
class RotationAddTweener : public PropertyTweener {
public:
    RotationAddTweener(Object& target, std::function<Quat()> getter, std::function<void(Quat)> setter, Vec3 turn,
                       bool aboutLocalAxes, float duration);

private:
    void Startup() override { _start = _getter(); }
    void Apply(float eased, float linear, long long loopsDone) override;

    std::function<Quat()> _getter;
    std::function<void(Quat)> _setter;
    Vec3 _turn;
    bool _aboutLocalAxes;
    Quat _start;
};

}  // namespace petri

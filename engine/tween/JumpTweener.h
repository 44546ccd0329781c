#pragma once
#include <functional>

#include "engine/core/Vec3.h"
#include "engine/tween/PropertyTweener.h"

namespace petri {

// Moves a position to an end point in `jumps` hops that rise `height` above the straight line.
// The ease shapes the travel; the hops follow the clock, so every landing is on the line.
class JumpTweener : public PropertyTweener {
public:
    JumpTweener(Object& target, std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 end, float height,
                int jumps, float duration);

private:
    void Startup() override { _start = _getter(); }
    void Apply(float eased, float linear, long long loopsDone) override;

    std::function<Vec3()> _getter;
    std::function<void(Vec3)> _setter;
    Vec3 _end;
    float _height;
    int _jumps;
    Vec3 _start;
};

}  // namespace petri

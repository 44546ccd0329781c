#pragma once
#include "engine/tween/Tweener.h"

namespace petri {

// A tween of one property: each moment of its timeline is one eased fraction of one loop.
class PropertyTweener : public Tweener {
public:
    using Tweener::Tweener;

protected:
    // eased: the curve's value (may overshoot); linear: the loop's time fraction; loopsDone: how many
    // whole loops an incremental tween has added.
    virtual void Apply(float eased, float linear, long long loopsDone) = 0;

private:
    void Render(double from, double to) override;
    void RenderStart() override { Apply(Evaluate(GetEase(), 0.0f), 0.0f, 0); }
};

}  // namespace petri

/*
 * Turns a timeline moment into one Apply call, passing the loop count only for incremental tweens.
 */
#include "engine/tween/PropertyTweener.h"

namespace petri {

void PropertyTweener::Render(double, double to) {
    const LoopPoint point = Locate(to);
    const auto fraction = static_cast<float>(point.fraction);
    Apply(Evaluate(GetEase(), fraction), fraction, GetLoopType() == LoopType::Incremental ? point.loop : 0);
}

}  // namespace petri

/*
 * Swings the arrow endlessly between its starting angle and -90 degrees and, each frame, passes on
 * the multiplier of the range it is in.
 */
#include "game/ui/MultiplierArrow.h"

#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Tween.h"
#include "game/ui/RewardMultiplier.h"

namespace petri {

void MultiplierArrow::Start() {
    _swing = Tween::LocalRotate(transform(), Vec3{0, 0, -90}, _arrowTurnDuration)
                 .SetLoops(-1, LoopType::Yoyo)
                 .SetEase(Ease::Linear);
}

void MultiplierArrow::Update() {
    float angle = transform().LocalEulerAngles().z;
    // Euler angles wrap at 360, while the swing runs below zero: 315 becomes -45. Where ranges
    // touch, the first listed wins; in a gap the last multiplier stays.
    if (angle > 180) angle -= 360;
    for (const MultiplierArrowSettings& setting : _arrowSettings)
        if (angle >= setting.angleRange.x && angle <= setting.angleRange.y) {
            SetMultiplier(setting.multiplier);
            return;
        }
}

void MultiplierArrow::SetMultiplier(int value) {
    if (_rewardMultiplier) _rewardMultiplier->SetMultiplier(value);
}

void MultiplierArrow::ToggleMove() { _swing.TogglePause(); }

}  // namespace petri

/*
 * Shows the local money times the current multiplier, hides its own object when a reward is below
 * the threshold, and throws coins on request. SetMultiplier stores the value before redrawing the
 * text, and Start takes the same path so that the serialized multiplier is on screen from the
 * beginning. ShowRewardAnimation hides the button and calls FlyCoin repeatedly; each coin then
 * runs on its own tween, which destroys it at the end.
 */
#include "game/ui/RewardMultiplier.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "game/data/Counter.h"
#include "game/data/LocalStorage.h"
#include "game/ui/MultiplierArrow.h"

namespace petri {

void RewardMultiplier::Start() { SetMultiplier(_multiplier); }

void RewardMultiplier::CheckReward(int reward) { gameObject().SetActive(reward >= _minRewardForActivation); }

void RewardMultiplier::SetMultiplier(int value) {
    _multiplier = value;
    if (_rewardText) _rewardText->SetText(std::to_string(Counter::Multiply(value, LocalStorage::LocalMoney())) + " " + std::string(ICON));
}

void RewardMultiplier::Reset() {
    if (_multiplierArrow) _multiplierArrow->ToggleMove();
}

void RewardMultiplier::ShowRewardAnimation(int ammount) {
    if (_button) _button->gameObject().SetActive(false);
    if (!_coinImage) return;
    // An amount of 250 passes through 250, 150 and 50, so three coins fly; zero or less launches
    // none.
    for (int left = ammount; left > 0; left -= 100) FlyCoin();
}

void RewardMultiplier::FlyCoin() {
    GameObject& coin = _coinImage.Instantiate(&transform());
    Transform& coinTransform = coin.transform();
    coinTransform.SetLocalPosition(Vec3::Zero());
    const Vec2 scatter = Random::InsideUnitCircle() * 150.0f;
    const Vec3 burst = transform().TransformPoint(Vec3{scatter.x, scatter.y, 0});
    const Vec3 target = _rewardAnimationTarget ? _rewardAnimationTarget->Position() : burst;
    // The callback fires 1.5 seconds later, so it holds a Ref and tests it in case the coin is
    // already gone.
    Ref<GameObject> flying(&coin);
    Tween::Sequence()
        .Append(Tween::Move(coinTransform, burst, 1.0f))
        .Append(Tween::Move(coinTransform, target, 0.5f))
        .OnComplete([flying] {
            if (flying) Destroy(*flying);
        });
}

}  // namespace petri

/*
 * Takes a touched chest through opening, payout and return to the pool, chained by tween
 * completions. Action starts the lid tween, whose end calls DoReward; without a lid tween DoReward
 * runs at once. DoReward starts the shrinking, spills the coins and sends the new wagon upwards,
 * and FallDown later hands that wagon to the train. Because chests are reused, OnEnable and
 * OnDisable reset the trigger, the tweens and the completion handler.
 */
#include "game/pickups/Chest.h"

#include "engine/assets/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Quat.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "game/level/SceneController.h"
#include "game/train/TrainController.h"
#include "game/train/Wagon.h"
#include "game/train/WagonManager.h"

namespace petri {

void Chest::Awake() {
    if (tweenCap) tweenCap->onComplete.Add(this, &Chest::DoReward);
}

void Chest::Start() { _camera = Camera::Main(); }

void Chest::OnEnable() {
    TriggerItem::OnEnable();
    isTriggered = false;
    if (tweenScale) tweenScale->Execute(false);
    if (tweenCap) tweenCap->ResetValue(true);
}

void Chest::OnDisable() {
    TriggerItem::OnDisable();
    // The handler belongs to one opening only. Left attached, it would deactivate the reused chest
    // as soon as its grow-in tween completed.
    if (tweenScale && _returnToPool) tweenScale->onComplete.Remove(*_returnToPool);
    _returnToPool.reset();
}

void Chest::Action(Wagon& wagon) {
    // Further cars touching the chest while it opens must not trigger a second reward.
    if (isTriggered) return;
    controller = wagon.Controller;
    isTriggered = true;
    if (tweenCap)
        tweenCap->Execute(true);
    else
        DoReward();
}

void Chest::DoReward() {
    if (tweenScale) {
        // Attached only now: the grow-in still running when the chest is touched must not take it away.
        _returnToPool = tweenScale->onComplete.Add([this] { Deactivate(); });
        tweenScale->Execute(true);
    }
    SpawnCoins();
    Wagon* wagon = GetReward();
    if (!wagon) return;
    Transform& car = wagon->transform();
    car.SetLocalScale(Vec3::Zero());
    Tween::Scale(car, 1.0f, 0.1f);
    // Five units above the camera's height, so a camera looking down no longer sees the wagon when
    // it is handed over.
    const float top = (_camera ? _camera->transform().Position().y : 0.0f) + 5.0f;
    Ref<Wagon> reward(wagon);
    Ref<TrainController> train = controller;
    // The callback holds references to the wagon and train but not to the chest, which may be back
    // in the pool before the rise ends. Both are checked again, as either may be gone by then.
    Tween::MoveY(car, top, 0.3f).OnComplete([reward, train] {
        if (reward) FallDown(*reward, train.Get());
    });
    if (!tweenScale) Deactivate();
}

Vec3 Chest::CoinTarget(int i) const {
    // With 10 coins the step is 36 degrees, so coin 3 lands at 108 degrees.
    const float angle = static_cast<float>(i) * 360.0f / static_cast<float>(count);
    return transform().Position() + Quat::AngleAxis(angle, Vec3::Up()) * Vec3{0, 0, radius};
}

void Chest::SpawnCoins() {
    if (!coin || !objectPool) return;
    const Vec3 position = transform().Position();
    for (int i = 0; i < count; ++i) {
        GameObject& spilled = objectPool->GetObject(*coin, position, true, true);
        Tween::Jump(spilled.transform(), CoinTarget(i), 3.0f, 1, 0.3f);
    }
}

Wagon* Chest::GetReward() {
    if (rewardWagons.empty()) {
        Log::Error("The chest \"{}\" has no reward wagons", gameObject().Name());
        return nullptr;
    }
    const WagonLevelPair& pair = rewardWagons[static_cast<std::size_t>(Random::Range(0, static_cast<int>(rewardWagons.size())))];
    if (!pair.data) return nullptr;
    // The level's own template, so the reward fights as the level it is saved as.
    const bool hasLevel = pair.level >= 1 && static_cast<std::size_t>(pair.level) <= pair.data->Prefabs.size();
    const Template prefab = hasLevel ? pair.data->Prefabs[static_cast<std::size_t>(pair.level - 1)] : pair.data->Prefab;
    if (!prefab) {
        Log::Error("The chest's reward wagon {} has no template", pair.data->AssetName());
        return nullptr;
    }
    const std::string& name = prefab.Name();
    // Going through the container lets the new wagon's injected fields be filled; plain
    // instantiation is used only without one.
    GameObject& instance = container ? container->Instantiate(prefab) : prefab.Instantiate();
    instance.transform().SetPositionAndRotation(transform().Position(), Quat::Identity());
    Wagon* wagon = instance.GetComponent<Wagon>();
    if (!wagon) {
        Log::Error("The chest's reward \"{}\" is no wagon", name);
        return nullptr;
    }
    wagon->SetupData(pair.data->WagonType, pair.level);
    return wagon;
}

void Chest::FallDown(Wagon& wagon, TrainController* train) {
    if (!train) {
        // With no train left to join, the wagon would stay above the arena without an owner, so it
        // is removed.
        Destroy(wagon.gameObject());
        return;
    }
    // The earlier tween grew the wagon to full size, so it is hidden again before it joins the
    // train.
    wagon.transform().SetLocalScale(Vec3::Zero());
    const SceneController* level = SceneController::Instance();
    train->AddWagon(wagon, -1);
    // Modules search an empty enemy index until this call gives them the level's own.
    if (level && level->PoolManager()) wagon.InitModule(level->PoolManager()->Index());
    if (level && level->WagonManager()) level->WagonManager()->AddExistingWagon(wagon);
}

}  // namespace petri

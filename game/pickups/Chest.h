#pragma once
#include <optional>
#include <vector>

#include "engine/assets/FieldComponent.h"
#include "engine/core/Event.h"
#include "engine/inject/DiContainer.h"
#include "engine/scene/Ref.h"
#include "game/pickups/TriggerItem.h"
#include "game/pickups/WagonLevelPair.h"
#include "game/toolkit/pool/PoolableObjectData.h"
#include "game/toolkit/tween/QuaternionRotationTween.h"
#include "game/toolkit/tween/ScaleTween.h"

namespace petri {

class Camera;
class TrainController;

// A reward pickup: the first car to touch it opens the lid; the chest spills a ring of coins,
// shrinks away, and a wagon of its reward list rises above the arena and joins the train.
class Chest : public FieldComponent<Chest, TriggerItem> {
public:
    template <class V>
    void Fields(V& v) {
        TriggerItem::Fields(v);
        v("tweenCap", tweenCap);
        v("tweenScale", tweenScale);
        v("radius", radius);
        v("count", count);
        v("coin", coin);
        v("rewardWagons", rewardWagons);
        v.Inject(container);
    }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Action(Wagon& wagon) override;

    // Where the i-th coin of the ring lands: `radius` along +z from the chest, turned i × 360° / count.
    Vec3 CoinTarget(int i) const;
    bool IsTriggered() const { return isTriggered; }

    Ref<QuaternionRotationTween> tweenCap;
    Ref<ScaleTween> tweenScale;
    float radius = 1.0f;
    int count = 10;
    const PoolableObjectData* coin = nullptr;
    std::vector<WagonLevelPair> rewardWagons;
    DiContainer* container = nullptr;
    Ref<TrainController> controller;
    bool isTriggered = false;

private:
    void DoReward();
    void SpawnCoins();
    Wagon* GetReward();
    static void FallDown(Wagon& wagon, TrainController* train);

    Ref<Camera> _camera;
    std::optional<Event<>::Key> _returnToPool;
};

}  // namespace petri

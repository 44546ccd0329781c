#pragma once
#include <vector>

#include "engine/assets/FieldComponent.h"
#include "engine/core/Event.h"
#include "engine/core/Vec3.h"
#include "engine/inject/DiContainer.h"
#include "engine/scene/Ref.h"
#include "game/core/DataLocomotive.h"
#include "game/core/LocomotiveType.h"
#include "game/train/WagonCreator.h"
#include "game/train/WagonManager.h"

namespace petri {

class CameraShakeManager;
class Enemy;
class EnemyIndex;
class EnemyPoolManager;
class Locomotive;
class Wagon;

// Builds the train's bodies: the chosen locomotive with its bought upgrades, and the finish of every
// wagon the records make (its module armed with the living enemies, the camera shaking at its
// hits). Each body ready to join the train is announced through OnBodyCreated.
class BodyCreateManager : public FieldComponent<BodyCreateManager> {
public:
    template <class V>
    void Fields(V& v) {
        v("_wagonManager", _wagonManager);
        v("_creator", _creator);
        v("_locomotives", _locomotives);
        v("_locomotiveStartPosition", _locomotiveStartPosition);
        v.Inject(container);
    }

    void OnDestroy() override;

    // From now on every wagon the records make is finished here. shake may be null.
    void Init(CameraShakeManager* cameraShakeManager, EnemyPoolManager& poolManager);
    // None picks the player's stored choice. Null when the locomotive has no template.
    Locomotive* CreateLocomotive(LocomotiveType type);
    // Debug: the creator's newest template, outside the records.
    void CreateWagon();
    // The handler of the records' new wagons.
    void CreateWagon(Wagon& wagon, bool hasInvoke);
    void LoadWagons();
    // Hands every recorded wagon to the train again.
    void CreateWagons();
    // Debug: one wagon of every kind, outside the records.
    void CreateWagonsDebug(const EnemyIndex& enemies);

    petri::WagonManager* WagonManager() const { return _wagonManager.Get(); }
    WagonCreator* Creator() const { return _creator.Get(); }

    // A body is ready to join the train; the position is always -1, at the end.
    Event<Wagon&, int> OnBodyCreated;
    DiContainer* container = nullptr;

private:
    GameObject& Make(const Template& prefab);
    // Arms the module, wires the camera shake and, when asked, announces the body.
    void Finish(Wagon& wagon, const EnemyIndex& enemies, bool announce = true);
    const EnemyIndex& LivingEnemies() const;

    Ref<petri::WagonManager> _wagonManager;
    Ref<WagonCreator> _creator;
    std::vector<const DataLocomotive*> _locomotives;
    Vec3 _locomotiveStartPosition = Vec3::Zero();
    CameraShakeManager* _cameraShakeManager = nullptr;
    EnemyPoolManager* _poolManager = nullptr;
};

}  // namespace petri

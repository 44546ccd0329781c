/*
 * Instantiates locomotives and wagons and prepares them for the train. Init stores the camera
 * shake and the enemy pool and subscribes to the wagon manager, whose new wagons then pass through
 * Finish. Finish arms a wagon, wires its damage event and announces it; CreateLocomotive does its
 * own wiring and announcing, then adds upgrades. Init should come first, since bodies made earlier
 * get no camera shake.
 */
#include "game/train/BodyCreateManager.h"

#include "engine/core/Log.h"
#include "game/data/LocalStorage.h"
#include "game/enemies/EnemyPoolManager.h"
#include "game/toolkit/behaviours/CameraShakeManager.h"
#include "game/train/Locomotive.h"
#include "game/train/Wagon.h"

namespace petri {

void BodyCreateManager::OnDestroy() {
    // Mirrors the Add in Init, so the manager's event does not call a destroyed object.
    if (_wagonManager) _wagonManager->onWagonCreated.Remove(this, &BodyCreateManager::CreateWagon);
}

void BodyCreateManager::Init(CameraShakeManager* cameraShakeManager, EnemyPoolManager& poolManager) {
    _cameraShakeManager = cameraShakeManager;
    _poolManager = &poolManager;
    if (_wagonManager) _wagonManager->onWagonCreated.Add(this, &BodyCreateManager::CreateWagon);
}

const EnemyIndex& BodyCreateManager::LivingEnemies() const {
    // Before Init there is no pool, and callers get this shared empty index; being static, it can
    // be returned by reference.
    static const EnemyIndex none;
    return _poolManager ? _poolManager->Index() : none;
}

GameObject& BodyCreateManager::Make(const Template& prefab) {
    // Goes through the injection container when there is one, otherwise instantiates the template
    // directly.
    return container ? container->Instantiate(prefab) : prefab.Instantiate();
}

Locomotive* BodyCreateManager::CreateLocomotive(LocomotiveType type) {
    const auto record = LocalStorage::GameData();
    // Without a stored record the choice falls back to the enum value 0.
    if (type == LocomotiveType::None) type = static_cast<LocomotiveType>(record ? record->CurrentLocomotive : 0);
    const auto index = static_cast<std::size_t>(type);
    // With three locomotives, index 3 gives null and ends in the logged error below. A negative
    // value turns into a huge size_t and fails the same test.
    const DataLocomotive* data = index < _locomotives.size() ? _locomotives[index] : nullptr;
    const Template prefab = data ? data->Prefab : Template();
    Locomotive* locomotive = prefab ? Make(prefab).GetComponent<Locomotive>() : nullptr;
    if (!locomotive) {
        Log::Error("No locomotive template for {}", EnumName(type));
        return nullptr;
    }
    locomotive->transform().SetPosition(_locomotiveStartPosition);
    if (_cameraShakeManager) locomotive->TakenDamage.Add(_cameraShakeManager, &CameraShakeManager::Shake);
    // Listeners receive the locomotive before its upgrades are added, so they must not count on
    // upgraded values here.
    OnBodyCreated.Invoke(*locomotive, -1);
    std::shared_ptr<UpgradeLevelMap> levels;
    // With no stored levels for this type the locomotive is returned without upgrades, which is
    // not an error.
    if (!record || !record->UpgradeLevels || !record->UpgradeLevels->TryGetValue(type, levels) || !levels)
        return locomotive;
    // data cannot be null here, since a missing entry gives an empty template and returns above.
    for (const DataCardUpgrade& card : data->DataCardUpgrades)
        locomotive->AddUpgrade(card.Type, card.Values, levels->Get(card.Type));
    return locomotive;
}

void BodyCreateManager::CreateWagon() {
    const WagonTemplate* newest = _creator ? _creator->GetNewWagon() : nullptr;
    if (!newest) return;
    if (Wagon* wagon = Make(newest->prefab).GetComponent<Wagon>()) Finish(*wagon, LivingEnemies());
}

// The train initialises the wagon when it joins, once: one health bar per car.
void BodyCreateManager::CreateWagon(Wagon& wagon, bool hasInvoke) { Finish(wagon, LivingEnemies(), hasInvoke); }

void BodyCreateManager::LoadWagons() {
    if (_wagonManager) _wagonManager->LoadWagons();
}

void BodyCreateManager::CreateWagons() {
    if (!_wagonManager) return;
    for (Wagon* wagon : _wagonManager->GetWagons()) Finish(*wagon, LivingEnemies());
}

// The enemies come from the caller and not from the pool, so this does not need Init for them.
void BodyCreateManager::CreateWagonsDebug(const EnemyIndex& enemies) {
    if (!_wagonManager) return;
    for (const DataWagon* data : _wagonManager->GetDataWagons()) {
        const Template prefab = data ? data->Prefab : Template();
        // Kinds without data or a template are skipped, and the rest are still made.
        if (!prefab) continue;
        if (Wagon* wagon = Make(prefab).GetComponent<Wagon>()) Finish(*wagon, enemies);
    }
}

void BodyCreateManager::Finish(Wagon& wagon, const EnemyIndex& enemies, bool announce) {
    // Arming comes before the announcement, so listeners of OnBodyCreated get a wagon whose module
    // is already initialised.
    wagon.InitModule(enemies);
    if (_cameraShakeManager) wagon.TakenDamage.Add(_cameraShakeManager, &CameraShakeManager::Shake);
    if (announce) OnBodyCreated.Invoke(wagon, -1);
}

}  // namespace petri

/*
 * Places seven germs at fixed spots in a walled arena and sets them after a moving head. The build
 * function makes the floor, light and camera, then binds the borders and the item pool into the
 * director's container. The director's Start needs both bindings in place, since it instantiates
 * the level from that container before it fills the germ pool. From then on each physics step
 * moves the germs, and the first one to reach the hit time also damages them.
 */
#include "app/sandbox/RosterScene.h"

#include <utility>

#include "app/sandbox/DeveloperStage.h"
#include "app/sandbox/Orbiter.h"
#include "engine/assets/Content.h"
#include "engine/inject/DiContainer.h"
#include "engine/render/FloorRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyPoolManager.h"
#include "game/enemies/LevelManager.h"
#include "game/toolkit/pool/ObjectPoolController.h"

namespace petri {
namespace {

constexpr float kHalfWidth = 10;
constexpr float kHalfLength = 16;
constexpr float kHitTime = 1.5f;
constexpr float kHitShare = 0.3f;

const std::pair<EnemyType, Vec3> kLineUp[] = {
    {EnemyType::Worm, {-6, 0, 8}},          {EnemyType::Worm_Big, {0, 0, 10}},
    {EnemyType::Worm_Giant, {6, 0, 8}},     {EnemyType::Kokka_Mother, {-6, 0, -1}},
    {EnemyType::Kokka_Mother_M, {6, 0, -1}}, {EnemyType::Worm_Giant_M, {-5, 0, -10}},
    {EnemyType::Infusoria_Giant_M, {5, 0, -10}},
};

// Owns the scene's container, steps the germs as a level does and hits them all once.
class RosterDirector : public Component {
public:
    void Start() override {
        Transform& head = GameObject::Create("Head").transform();
        head.gameObject().AddComponent<Orbiter>(Vec3::Zero(), 3.0f, 40.0f, 0.0f);
        GameObject& level = container.Instantiate(Content::Instance().FindTemplate("Level_09"));
        _pool = level.GetComponent<LevelManager>()->PoolManager();
        _pool->SetTarget(&head);
        _pool->CreatePool();
        for (const auto& [type, position] : kLineUp) _pool->PoolEnemy(type, position, 0.5f, false);
    }

    void FixedUpdate() override {
        if (!_pool) return;
        _pool->Move();
        if (_hit || Time::Seconds() < kHitTime) return;
        _hit = true;
        // A copy of the list, so the loop stays valid even if damage makes the pool change its
        // own.
        const std::vector<Enemy*> living = _pool->LivingEnemies();
        // The share is of full health, so a germ with a maximum of 100 loses 30.
        for (Enemy* enemy : living) enemy->TakeDamage(enemy->MaxHealth() * kHitShare);
    }

    void LateUpdate() override {
        if (_pool) _pool->UpdateAllLivingEnemiesHealthPositions();
    }

    DiContainer container;

private:
    EnemyPoolManager* _pool = nullptr;
    bool _hit = false;
};

}  // namespace

void BuildRosterScene() {
    // 23 by 35 units, 1.5 more than the half sizes on each side.
    GameObject::Create("Dish").AddComponent<FloorRenderer>().size = {2 * kHalfWidth + 3, 2 * kHalfLength + 3};
    AddSunAndCamera({0, 30, -15}, 62);
    RosterDirector& director = GameObject::Create("Roster").AddComponent<RosterDirector>();
    director.container.Bind(AddArenaBorders(kHalfWidth, kHalfLength));
    director.container.Bind(GameObject::Create("Items").AddComponent<ObjectPoolController>());
}

}  // namespace petri

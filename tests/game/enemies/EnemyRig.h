/*
 * Builds the small world the enemy tests play in, from registered kinds and JSON content up to a
 * pool manager wired to an arena, an item pool and a target. A World must already exist, since the
 * constructor creates game objects; the rig keeps plain pointers to them and deletes nothing. Game
 * state and progress are shared across the process, so they are reset both on the way in and on
 * the way out. Pools come into being at the first Spawn, which leaves a test time to choose
 * another database.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Content.h"
#include "engine/inject/DiContainer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/World.h"
#include "game/core/CoreKinds.h"
#include "game/core/StateController.h"
#include "game/data/LocalStorage.h"
#include "game/enemies/ArenaBorders.h"
#include "game/enemies/EnemiesKinds.h"
#include "game/enemies/EnemyPoolManager.h"
#include "game/enemies/EnemyWallSensor.h"
#include "game/enemies/MainEnemy.h"
#include "game/toolkit/pool/ObjectPoolController.h"
#include "game/toolkit/pool/RegisterPoolContent.h"
#include "tests/game/train/FieldSetter.h"

namespace petri::test {

// Two walking germs of 20 health, pooled 3 and 2, and a coin the first one may drop.
inline const char* kGermTemplate = R"({
  "name": "Germ",
  "components": [
    {"kind": "MainEnemy", "fields": {"_maxHealth": 20, "_blink": ":Blink", "_drops": [{"data": "Coin", "dropRate": 0}]}},
    {"kind": "EnemyPushComponent"},
    {"kind": "Blink"}
  ]
})";
// Has neither a Blink nor drops, so it also covers enemies without those parts.
inline const char* kOtherGermTemplate = R"({
  "name": "OtherGerm",
  "components": [{"kind": "MainEnemy", "fields": {"_maxHealth": 20}}, {"kind": "EnemyPushComponent"}]
})";
inline const char* kCoinTemplate = R"({"name": "Coin"})";
// The prefab names refer to the templates above, and the counts fix what tests expect: 3 + 2 = 5
// instances at the start.
inline const char* kPools = R"([
  {"kind": "PoolDatabase", "name": "Pools", "fields": {"poolData": [
    {"Type": "Kokka", "Prefab": "Germ", "Count": 3},
    {"Type": "Infusoria", "Prefab": "OtherGerm", "Count": 2}
  ]}},
  {"kind": "PoolableObjectData", "name": "Coin", "fields": {"initCount": 0, "prefab": "Coin"}}
])";

// A square arena centred on the origin, the scene's item pool and enemy pool bound for injection,
// a head for enemies to chase, a fresh game state and progress record.
class EnemyRig {
public:
    // Extra files are loaded together with the rig's own. The default half size gives an arena of
    // 40 by 40 units.
    explicit EnemyRig(std::vector<ContentFile> extra = {}, float halfSize = 20.0f) {
        // Comes before anything else is built, so that no state or progress of an earlier test
        // reaches the new objects.
        StateController::ResetForTests();
        LocalStorage::ResetForTests();
        LocalStorage::SetGameData(std::make_shared<GameData>());
        // The content names its components and data by kind, so the kinds are registered before
        // the files are loaded.
        RegisterEnemiesKinds();
        RegisterCoreKinds();
        RegisterPoolContent();
        std::vector<ContentFile> files = {{"templates/Germ.json", kGermTemplate},
                                          {"templates/OtherGerm.json", kOtherGermTemplate},
                                          {"templates/Coin.json", kCoinTemplate},
                                          {"data/pools.json", kPools}};
        for (auto& file : extra) files.push_back(std::move(file));
        const LoadResult result = Content::Instance().LoadFiles(std::move(files));
        // An EXPECT, because an ASSERT returns from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(result.Ok()) << result.ToString();

        auto& upperLeft = GameObject::Create("UpperLeft").transform();
        auto& lowerRight = GameObject::Create("LowerRight").transform();
        // Upper left means lowest x and highest z: (-20, 0, 20) by default, with (20, 0, -20) as
        // the opposite corner.
        upperLeft.SetPosition({-halfSize, 0, halfSize});
        lowerRight.SetPosition({halfSize, 0, -halfSize});
        arena = &GameObject::Create("Arena").AddComponent<ArenaBorders>(upperLeft, lowerRight);
        items = &GameObject::Create("Items").AddComponent<ObjectPoolController>();
        container.Bind<ArenaBorders>(*arena);
        container.Bind<ObjectPoolController>(*items);

        head = &GameObject::Create("Head").transform();
        head->SetPosition({0, 0, -15});
        pool = &GameObject::Create("EnemyPool").AddComponent<EnemyPoolManager>();
        // The manager gets the address of the rig's own container, which provides the arena and
        // item pool that its instances receive.
        pool->container = &container;
        SetPoolDatabase("Pools");
        pool->SetTarget(head);
    }
    ~EnemyRig() {
        StateController::ResetForTests();
        LocalStorage::ResetForTests();
    }
    // The pool manager points at this rig's container, so a copy would have pointers to objects
    // wired to another rig.
    EnemyRig(const EnemyRig&) = delete;
    EnemyRig& operator=(const EnemyRig&) = delete;

    void SetPoolDatabase(const char* name) {
        SetField(*pool, "_poolDatabase", Content::Instance().Find<PoolDatabase>(name));
    }

    // A germ in play at position, facing +z, with its pool's defaults unless changed in the test.
    MainEnemy& Spawn(Vec3 position, EnemyType type = EnemyType::Kokka, float frequency = 0.2f) {
        // A count of zero stands for pools that have not been created yet; after the first call
        // later spawns go straight to the pool.
        if (pool->InitWaveCount() == 0) pool->CreatePool();
        Enemy* enemy = pool->PoolEnemy(type, position, frequency, false);
        // This check does not leave the function and the pointer is used next, so callers must ask
        // for a type that has a pool.
        EXPECT_NE(enemy, nullptr);
        enemy->transform().SetRotation(Quat::Identity());
        // The cast is unchecked: the type's prefab has to carry a MainEnemy, as both germs do.
        return static_cast<MainEnemy&>(*enemy);
    }

    // The colliders of a germ: its trigger for contacts and a wall sensor below it.
    static void GiveBody(Enemy& enemy, float radius = 0.5f) {
        GameObject& object = enemy.gameObject();
        object.SetLayer(8);
        // Kinematic, so that the enemy's own code moves the body and forces do not.
        object.AddComponent<Rigidbody>().isKinematic = true;
        auto& trigger = object.AddComponent<SphereCollider>();
        trigger.isTrigger = true;
        trigger.radius = radius;
        GameObject& sensor = GameObject::Create("WallSensor", &object.transform());
        sensor.SetLayer(2);
        sensor.AddComponent<Rigidbody>().isKinematic = true;
        // Smaller than the trigger, 0.4 against the default 0.5. As a child of the enemy the
        // sensor moves and scales with it.
        sensor.AddComponent<SphereCollider>().radius = radius * 0.8f;
        sensor.AddComponent<EnemyWallSensor>();
    }

    // A solid wall on the "Wall" layer.
    static void Wall(Vec3 centre, Vec3 size) {
        auto& wall = GameObject::Create("Wall");
        wall.SetLayer(12);
        wall.transform().SetPosition(centre);
        wall.AddComponent<BoxCollider>().size = size;
    }

    // Every instance of the pools, active or not.
    std::vector<Enemy*> Instances(EnemyType type) const {
        std::vector<Enemy*> found;
        // The flag includes inactive objects, without which parked instances would be missed. The
        // manager is compared as well, so enemies that do not belong to this pool are left out.
        for (Enemy* enemy : World::Instance().FindObjectsOfType<Enemy>(true))
            if (enemy->Type() == type && enemy->PoolManager() == pool) found.push_back(enemy);
        return found;
    }

    DiContainer container;
    ArenaBorders* arena = nullptr;
    ObjectPoolController* items = nullptr;
    Transform* head = nullptr;
    EnemyPoolManager* pool = nullptr;
};

}  // namespace petri::test

/*
 * Plays a whole wave with the real game content and checks that a train with two turrets wins it
 * without being steered. The fixture loads the embedded files plus a small test wave. The test
 * then builds the arena, pools, train and wave manager by hand, connects them through events and
 * starts the wave through the StateController. LevelStep moves the train and the enemies while the
 * world runs, until the state leaves Game or the time is up.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/Content.h"
#include "engine/core/Random.h"
#include "engine/inject/DiContainer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Embedded.h"
#include "game/GameContent.h"
#include "game/core/StateController.h"
#include "game/data/LocalStorage.h"
#include "game/enemies/ArenaBorders.h"
#include "game/enemies/EnemyPoolManager.h"
#include "game/enemies/LevelManager.h"
#include "game/modules/ModuleKinds.h"
#include "game/toolkit/pool/ObjectPoolController.h"
#include "game/train/BodyCreateManager.h"
#include "game/train/TrainController.h"
#include "tests/game/modules/LevelStep.h"
#include "tests/game/modules/WalledArena.h"
#include "tests/game/train/FieldSetter.h"

namespace petri {
namespace {

using test::LevelStep;
using test::SetField;

// Twelve germs from both ends of the arena, six at a time.
const char* kWave = R"([{"kind": "DataWave", "name": "KokkaWave", "fields": {"DataSpawns": [
  {"Delay": 0, "EnemySpawnDelay": 1, "SpawnFrequency": 0.6, "Angle": 0, "Radius": 10, "PortalPrefab": "Portal",
   "DataEnemies": [{"Type": "Kokka", "Count": 6}]},
  {"Delay": 8, "EnemySpawnDelay": 1, "SpawnFrequency": 0.6, "Angle": 180, "Radius": 10, "PortalPrefab": "Portal",
   "DataEnemies": [{"Type": "Kokka", "Count": 6}]}]}}])";

class TurretWaveTest : public testing::Test {
protected:
    void SetUp() override {
        // The state and the storage are static and outlast a test, so they are reset here and
        // again in TearDown, to keep one test's state out of the next.
        StateController::ResetForTests();
        LocalStorage::ResetForTests();
        LocalStorage::SetGameData(std::make_shared<GameData>());
        RegisterGameContent();
        RegisterModuleKinds();
        std::vector<ContentFile> files;
        for (const std::string& path : embedded::List("content"))
            files.push_back({path, std::string(*embedded::Find("content", path))});
        // Added to the embedded files and loaded in the same call, so the wave sits beside the
        // content it names, such as the Portal prefab.
        files.push_back({"data/kokka_wave.json", kWave});
        const LoadResult result = Content::Instance().LoadFiles(std::move(files));
        ASSERT_TRUE(result.Ok()) << result.ToString();
    }
    void TearDown() override {
        StateController::ResetForTests();
        LocalStorage::ResetForTests();
    }

    template <class T>
    static const T* Find(const char* name) {
        return Content::Instance().Find<T>(name);
    }

    World world;
};

TEST_F(TurretWaveTest, TwoTurretsKillAWaveOfKokkaWithoutAnySteering) {
    Random::InitState(5);
    ArenaBorders& arena = test::WalledArena();
    DiContainer container;
    auto& items = GameObject::Create("Pool").AddComponent<ObjectPoolController>();
    // The wagon manager, the body manager and the enemy pool all get this one container, so they
    // share the same object pool and arena.
    container.Bind(items);
    container.Bind(arena);

    GameObject& level = GameObject::Create("Level");
    TrainController* train = nullptr;
    WagonManager* records = nullptr;
    BodyCreateManager* bodies = nullptr;
    {
        // The block limits the batch: the components are added and their fields set inside it, and
        // it closes before the first calls on the train below.
        World::BuildBatch batch(world);
        train = &GameObject::Create("Train").AddComponent<TrainController>();
        records = &level.AddComponent<WagonManager>();
        SetField(*records, "_wagonDatabase", Find<WagonDatabase>("Wagons"));
        records->container = &container;
        bodies = &level.AddComponent<BodyCreateManager>();
        SetField(*bodies, "_wagonManager", records);
        SetField(*bodies, "_locomotives", std::vector<const DataLocomotive*>{Find<DataLocomotive>("Locomotive_Ram")});
        SetField(*bodies, "_locomotiveStartPosition", Vec3{0, 0, -6});
        bodies->container = &container;
        SetField(*train, "_wagonManager", records);
    }
    train->AddBorders(arena);
    auto& pool = GameObject::Create("EnemyPool").AddComponent<EnemyPoolManager>();
    pool.container = &container;
    SetField(pool, "_poolDatabase", Find<PoolDatabase>("EnemyPool"));

    bodies->Init(nullptr, pool);
    // Must come before CreateLocomotive, so that the train hears of the locomotive as well as of
    // the wagons added later.
    bodies->OnBodyCreated.Add(train, &TrainController::AddWagon);
    Locomotive* locomotive = bodies->CreateLocomotive(LocomotiveType::Ram);
    ASSERT_NE(locomotive, nullptr);
    train->Init();
    records->AddWagon(WagonType::Turret, 1, true);
    records->AddWagon(WagonType::Turret, 2, true);
    // The locomotive counts as a wagon too: one locomotive and two turrets make three.
    ASSERT_EQ(train->Wagons().size(), 3u);
    pool.SetTarget(&locomotive->transform());
    pool.CreatePool();

    auto& waves = level.AddComponent<LevelManager>();
    SetField(waves, "_poolManager", &pool);
    SetField(waves, "_dataWaves", std::vector<const DataWave*>{Find<DataWave>("KokkaWave")});
    pool.EnemyKilled.Add(&waves, &LevelManager::EnemyKilled);
    int kills = 0;
    // A second listener beside the wave manager's own, which counts the kills independently of it.
    pool.EnemyKilled.Add([&kills](Enemy&) { ++kills; });
    // Moves the train and the pool on each physics step; without it neither would be moved by this
    // test.
    level.AddComponent<LevelStep>(*train, pool);
    StateController::Instance().onStartWave.Add([&waves] {
        // The wave is started first and the state goes on to Game after it, all from within the
        // StartWave event.
        waves.StartWave();
        StateController::Instance().SetState(GameState::Game);
    });

    StateController::Instance().SetState(GameState::StartWave);
    // The loop is entered only if the state is already Game, so the handler above must have run
    // during SetState. It checks once per simulated second and gives up after 90, in which case
    // the WaveCompleted check below fails.
    for (int second = 0; second < 90 && StateController::Instance().CurrentState() == GameState::Game; ++second)
        world.RunFor(1.0, 0.02);

    EXPECT_EQ(StateController::Instance().CurrentState(), GameState::WaveCompleted);
    // Both spawns send 6 germs, so a kill reported twice or missed would show up here.
    EXPECT_EQ(kills, 12);
    EXPECT_TRUE(pool.LivingEnemies().empty());
    EXPECT_GT(locomotive->Health(), 0.0f);
    // The locomotive was created first and must still lead the train after the fight.
    EXPECT_EQ(train->FirstWagonTransform(), &locomotive->transform());
    EXPECT_FALSE(train->isControlsUsed);
}

}  // namespace
}  // namespace petri

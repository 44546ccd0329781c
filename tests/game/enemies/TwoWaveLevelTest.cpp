/*
 * Plays a level of two waves from start to win against a locomotive that never moves and cannot be
 * hurt. The wave records are loaded as content beside the enemy templates, the pool spawns from
 * them, and LevelFlow stands in for the level's controller by reacting to state changes. Control
 * runs in a loop through StateController: StartWave starts a wave and hands over to Game, a
 * finished wave reports WaveCompleted, and after a pause LevelFlow asks for StartWave again until
 * the state is Win. The kill count then has to equal the number of enemies listed in the records.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/enemies/LevelManager.h"
#include "game/train/TrainController.h"
#include "tests/game/enemies/EnemyContent.h"
#include "tests/game/enemies/EnemyRig.h"
#include "tests/game/train/TrainRig.h"

namespace petri {
namespace {

using test::EnemyContentFiles;
using test::EnemyRig;
using test::SetField;
using test::TrainRig;

// Two waves around the locomotive: germs from three sides, then big ones and rangers.
const char* kWaves = R"([
  {"kind": "DataWave", "name": "First", "fields": {"DataSpawns": [
    {"Delay": 0, "EnemySpawnDelay": 1, "SpawnFrequency": 0.5, "Angle": 0, "Radius": 9, "PortalPrefab": "Portal",
     "DataEnemies": [{"Type": "Kokka", "Count": 3}, {"Type": "Infusoria", "Count": 2}]},
    {"Delay": 6, "EnemySpawnDelay": 1, "SpawnFrequency": 0.4, "Angle": 120, "Radius": 9, "PortalPrefab": "Portal",
     "DataEnemies": [{"Type": "Ranger", "Count": 3}]},
    {"Delay": 12, "EnemySpawnDelay": 1, "SpawnFrequency": 0.4, "Angle": 240, "Radius": 9,
     "DataEnemies": [{"Type": "Kokka", "Count": 2}]}]}},
  {"kind": "DataWave", "name": "Second", "fields": {"DataSpawns": [
    {"Delay": 0, "EnemySpawnDelay": 1.5, "SpawnFrequency": 1, "Angle": 90, "Radius": 10, "PortalPrefab": "Portal",
     "DataEnemies": [{"Type": "Kokka_Big", "Count": 2}, {"Type": "Infusoria_Big", "Count": 1}]},
    {"Delay": 4, "EnemySpawnDelay": 1, "SpawnFrequency": 0.3, "PositionType": "Absolute",
     "SpawnAbsolutePosition": [-10, 0, 8], "PortalPrefab": "Portal", "DataEnemies": [{"Type": "Ranger", "Count": 4}]}]}}
])";

// What the level's controller does around the wave runner: it starts a wave and plays it, moves the
// enemies while the game is on, and after a completed wave opens the next after a short pause.
class LevelFlow : public Component {
public:
    LevelFlow(LevelManager& level, EnemyPoolManager& pool) : _level(&level), _pool(&pool) {}

    // The handlers have to be registered before the test sets the first state, because that first
    // change is what starts wave one.
    void Awake() override {
        StateController& states = StateController::Instance();
        states.onStartWave.Add([this] {
            _level->StartWave();
            // StartWave() may itself change the state, so the state is read again here. Setting
            // Game unconditionally would overwrite such a change, for instance the Win that ends
            // the test loop.
            if (StateController::Instance().CurrentState() == GameState::StartWave)
                StateController::Instance().SetState(GameState::Game);
        });
        states.OnGameStateChanged.Add([this](GameState state) {
            seen.push_back(state);
            // Update measures its pause from this moment, so the time is stored in the state
            // change itself and not a frame later.
            if (state == GameState::WaveCompleted) _completedAt = Time::Seconds();
        });
    }
    void FixedUpdate() override {
        const GameState state = StateController::Instance().CurrentState();
        // Movement goes on through WaveCompleted, so the pool keeps being updated during the pause
        // between waves.
        if (state == GameState::Game || state == GameState::WaveCompleted) _pool->Move();
    }
    void Update() override {
        // A wave completed at 30.0 s lets the next one start in the first frame after 31.0 s.
        // Setting StartWave leaves WaveCompleted, so the request is made once per completed wave.
        if (StateController::Instance().CurrentState() == GameState::WaveCompleted && Time::Seconds() > _completedAt + 1)
            StateController::Instance().SetState(GameState::StartWave);
    }

    std::vector<GameState> seen;

private:
    LevelManager* _level;
    EnemyPoolManager* _pool;
    float _completedAt = 0;
};

std::vector<ContentFile> LevelFiles() {
    std::vector<ContentFile> files = EnemyContentFiles();
    files.push_back({"data/two_waves.json", kWaves});
    return files;
}

// A locomotive at the origin with the ram's colliders: a solid sphere for the walls and the trigger
// box it names as its contact collider.
Locomotive& MakeRam(TrainRig& train) {
    train.Build(0);
    Locomotive& locomotive = *train.locomotive;
    GameObject& object = locomotive.gameObject();
    object.SetLayer(9);
    object.AddComponent<Rigidbody>().isKinematic = true;
    auto& sphere = object.AddComponent<SphereCollider>();
    sphere.center = {0, 0.5f, 0};
    auto& box = object.AddComponent<BoxCollider>();
    box.isTrigger = true;
    box.center = {0, 0.5f, 0.05f};
    box.size = {0.9f, 1.0f, 1.7f};
    // The locomotive keeps a reference to this very box, so the component has to exist on the
    // object before the field is set.
    SetField(locomotive, "_collider", Ref<Collider>(&box));
    SetField(locomotive, "_attackDamage", 15.0f);
    SetField(locomotive, "PushForceOnCollision", 12.0f);
    locomotive.ToggleGodMode();
    return locomotive;
}

TEST(TwoWaveLevelTest, BothWavesCompleteAgainstAStandingTrainInGodMode) {
    World world;
    // A fixed seed makes the draws from Random repeat from run to run.
    Random::InitState(7);
    EnemyRig rig(LevelFiles(), 16);
    // Four walls close a square around the origin. Centred at 16.5 and 1 thick, they have their
    // inner faces at 16, and the length of 34 (2 * 16.5 + 1) lets them meet at the corners. The
    // spawn points, at most about 13 units out, lie inside.
    for (const float side : {-1.0f, 1.0f}) {
        EnemyRig::Wall({side * 16.5f, 0, 0}, {1, 2, 34});
        EnemyRig::Wall({0, 0, side * 16.5f}, {34, 2, 1});
    }
    TrainRig train(16);
    Locomotive& locomotive = MakeRam(train);

    rig.SetPoolDatabase("EnemyPool");
    rig.pool->SetTarget(&locomotive.transform());
    rig.pool->CreatePool();
    auto& level = GameObject::Create("Level").AddComponent<LevelManager>();
    SetField(level, "_poolManager", rig.pool);
    // The names match the records in kWaves, and the order of this list is the order in which the
    // waves are played.
    SetField(level, "_dataWaves", std::vector<const DataWave*>{Content::Instance().Find<DataWave>("First"),
                                                                Content::Instance().Find<DataWave>("Second")});
    rig.pool->EnemyKilled.Add(&level, &LevelManager::EnemyKilled);
    int kills = 0;
    // A second listener counts independently of the level, so the level's own bookkeeping is
    // checked against a separate number.
    rig.pool->EnemyKilled.Add([&](Enemy&) { ++kills; });
    auto& flow = GameObject::Create("Flow").AddComponent<LevelFlow>(level, *rig.pool);

    StateController::Instance().SetState(GameState::StartWave);
    // The cap of 400 simulated seconds turns a level that gets stuck into failed expectations
    // below instead of an endless loop.
    for (int second = 0; second < 400 && StateController::Instance().CurrentState() != GameState::Win; ++second)
        world.RunFor(1.0, 0.02);

    EXPECT_EQ(std::count(flow.seen.begin(), flow.seen.end(), GameState::WaveCompleted), 2);
    EXPECT_EQ(StateController::Instance().CurrentState(), GameState::Win);
    // First wave: 3 + 2 germs, 3 rangers and 2 more germs make 10. Second wave: 2 + 1 big ones and
    // 4 rangers make 7.
    EXPECT_EQ(kills, 10 + 7);
    // The index counts from zero, so 2 is one past the last of the two waves.
    EXPECT_EQ(LocalStorage::GameData()->CurrentWave, 2);
    EXPECT_EQ(locomotive.Health(), locomotive.MaxHealth()) << "god mode";
    EXPECT_EQ(level.PortalCount(), 0u);
    EXPECT_TRUE(rig.pool->LivingEnemies().empty());
    EXPECT_EQ(locomotive.transform().Position(), Vec3::Zero()) << "the train stood still";
}

}  // namespace
}  // namespace petri

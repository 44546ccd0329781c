/*
 * Plays a whole wave of one enemy kind to its end, once for each kind in the list. WaveOf writes a
 * wave of two such enemies into the content, and LevelManager spawns them 16 units from the train.
 * StillTrain moves the pool and shoots until the level reports completion or 90 simulated seconds
 * have passed. The level learns of deaths only through the EnemyKilled listener, which is
 * therefore connected before StartWave.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Time.h"
#include "game/enemies/LevelManager.h"
#include "game/modules/BulletRaycast.h"
#include "game/train/Wagon.h"
#include "tests/game/enemies/EnemyContent.h"
#include "tests/game/enemies/EnemyRig.h"

namespace petri {
namespace {

using test::EnemyContentFiles;
using test::EnemyRig;
using test::SetField;

constexpr double kStep = 0.02;

// The still train's gun: steps the pool as the level does and shoots the nearest germ every tenth
// of a second, aiming the way the wagons' weapons do.
class StillTrain : public Component {
public:
    explicit StillTrain(EnemyPoolManager& pool) : _pool(&pool) {}
    // The pool moves first, so the shot is aimed at the positions of the current step. Damage
    // lands at once, 20 per shot, or roughly 200 a second.
    void FixedUpdate() override {
        _pool->Move();
        _sinceShot += Time::FixedDeltaTime();
        if (_sinceShot < 0.1f) return;
        // Reset before the search, so a shot without a target is dropped and not saved up for
        // later.
        _sinceShot = 0;
        if (Enemy* target = BulletRaycast::ClosestEnemy(_pool->LivingEnemies(), transform().Position(), 40.0f, 0.0f))
            target->TakeDamage(20);
    }

private:
    EnemyPoolManager* _pool;
    float _sinceShot = 0;
};

// The kind is pasted into the JSON unescaped, so it has to be an enemy type name exactly as the
// content spells it.
std::vector<ContentFile> WaveOf(const std::string& kind) {
    std::vector<ContentFile> files = EnemyContentFiles();
    files.push_back({"data/wave.json", R"([{"kind": "DataWave", "name": "OneKind", "fields": {"DataSpawns": [
      {"Delay": 0, "EnemySpawnDelay": 1, "SpawnFrequency": 0.5, "PositionType": "Absolute",
       "SpawnAbsolutePosition": [0, 0, 10], "PortalPrefab": "Portal", "DataEnemies": [{"Type": ")" + kind + R"(", "Count": 2}]}]}}])"});
    return files;
}

class RosterWaveTest : public testing::TestWithParam<const char*> {};

TEST_P(RosterWaveTest, AWaveOfTheKindAgainstAStillTrainInGodModeCompletes) {
    World world;
    EnemyRig rig(WaveOf(GetParam()));
    rig.SetPoolDatabase("EnemyPool");
    LevelManager& level = GameObject::Create("Level").AddComponent<LevelManager>();
    SetField(level, "_poolManager", rig.pool);
    SetField(level, "_dataWaves", std::vector<const DataWave*>{Content::Instance().Find<DataWave>("OneKind")});
    rig.pool->CreatePool();
    rig.pool->EnemyKilled.Add(&level, &LevelManager::EnemyKilled);
    rig.head->SetPosition({0, 0, -6});
    rig.head->gameObject().AddComponent<Wagon>().SetCanTakeDamagePosibility(false);
    rig.head->gameObject().AddComponent<SphereCollider>().radius = 0.6f;
    rig.head->gameObject().AddComponent<StillTrain>(*rig.pool);
    level.StartWave();
    while (!level.IsWaveCompleted() && Time::SecondsPrecise() < 90) world.Frame(kStep);
    // The time limit turns a wave that never completes into a failure instead of an endless loop,
    // and the three counts tell whether wave enemies, summoned ones or living ones were left over.
    EXPECT_TRUE(level.IsWaveCompleted()) << "wave count " << level.WaveEnemyCount() << ", summoned "
                                         << level.SummonedEnemiesCount() << ", living " << rig.pool->LivingEnemies().size();
    EXPECT_EQ(StateController::Instance().CurrentState(), GameState::WaveCompleted);
    EXPECT_TRUE(rig.pool->LivingEnemies().empty());
}

// The kind doubles as the test name, which works because these names hold only letters and
// underscores.
INSTANTIATE_TEST_SUITE_P(NewKinds, RosterWaveTest,
                         testing::Values("Worm", "Worm_Big", "Worm_Giant", "Kokka_Mother", "Kokka_Mother_M",
                                         "Worm_Giant_M", "Infusoria_Giant_M"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace petri

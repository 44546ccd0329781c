/*
 * Plays a wave of germs against a small train and checks that the wagon's module visibly does its
 * work within 12 simulated seconds, for each kind at levels 1 to 3. SetUp loads the embedded
 * content plus one extra wave and resets the shared state, Build assembles the level in a fixed
 * order and starts the wave, and the test then polls a predicate from kKinds until it holds. That
 * table also supplies the test names and is checked for completeness at the end. Content,
 * StateController and LocalStorage are shared by all tests here, which is why the last two are
 * reset around each one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/inject/DiContainer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Embedded.h"
#include "engine/render/Outline.h"
#include "game/GameContent.h"
#include "game/core/StateController.h"
#include "game/data/LocalStorage.h"
#include "game/enemies/ArenaBorders.h"
#include "game/enemies/EnemyPoolManager.h"
#include "game/enemies/LevelManager.h"
#include "game/modules/Armor.h"
#include "game/modules/Bullet.h"
#include "game/modules/DamageBomb.h"
#include "game/modules/FreezeBomb.h"
#include "game/modules/Glover.h"
#include "game/modules/Mace.h"
#include "game/modules/ModuleKinds.h"
#include "game/modules/Rocket.h"
#include "game/pickups/MedKit.h"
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

// Ten germs of two kinds appearing close around the train.
const char* kWave = R"([{"kind": "DataWave", "name": "CloseWave", "fields": {"DataSpawns": [
  {"Delay": 0, "EnemySpawnDelay": 0.2, "SpawnFrequency": 0.2, "Angle": 0, "Radius": 5, "PortalPrefab": "Portal",
   "DataEnemies": [{"Type": "Kokka", "Count": 5}]},
  {"Delay": 0, "EnemySpawnDelay": 0.2, "SpawnFrequency": 0.2, "Angle": 180, "Radius": 5, "PortalPrefab": "Portal",
   "DataEnemies": [{"Type": "Infusoria", "Count": 5}]}]}}])";

// The level's pieces for one run: a walled arena, the Ram locomotive, one wagon, a wave of germs.
struct Level {
    TrainController* train = nullptr;
    EnemyPoolManager* pool = nullptr;
    Wagon* wagon = nullptr;
    // The locomotive's maximum before the wagon joins, the baseline for spotting the armour's
    // bonus.
    float startMaxHealth = 0.0f;
    // The speed after the run-up and before the wave, the baseline for spotting a boost.
    float startSpeed = 0.0f;
};

template <class T>
const T* Find(const char* name) {
    return Content::Instance().Find<T>(name);
}

bool AnyEnemy(const Level& level, const std::function<bool(Enemy&)>& test) {
    for (Enemy* enemy : level.pool->LivingEnemies())
        if (test(*enemy)) return true;
    return false;
}

// One match is enough, and with no object of the type the answer is false. The Launcher's test
// accepts any rocket, so there mere existence counts.
template <class T>
bool AnyObject(const std::function<bool(T&)>& test) {
    for (T* object : World::Instance().FindObjectsOfType<T>())
        if (test(*object)) return true;
    return false;
}

// What each kind visibly does to the germs or the train.
struct KindCase {
    WagonType type;
    // Asked once every 0.1 s, so it has to look for a sign that is still there at the moment of
    // polling; an effect that begins and ends between two polls goes unseen.
    std::function<bool(const Level&)> acting;
};

// Rows are picked by position through ArsenalCase, so a new kind needs only a row here to be
// tested at all three levels.
const KindCase kKinds[] = {
    {WagonType::Turret, [](const Level&) { return AnyObject<Bullet>([](Bullet& b) { return b.IsFlying(); }); }},
    {WagonType::Shotgun, [](const Level&) { return AnyObject<Bullet>([](Bullet& b) { return b.IsFlying(); }); }},
    {WagonType::Pusher,
     [](const Level&) { return AnyObject<Glover>([](Glover& g) { return !g.HittedEnemies().empty(); }); }},
    {WagonType::Healer,
     [](const Level&) { return AnyObject<MedKit>([](MedKit& kit) { return kit.IsColliderEnabled(); }); }},
    {WagonType::Armor,
     [](const Level& level) {
         // The cast gives null for a module of another type, and the check then answers false
         // without reading the bonus.
         const auto* armor = dynamic_cast<const Armor*>(level.wagon->Module());
         return armor && level.train->GetLocomotive()->MaxHealth() == level.startMaxHealth + armor->ArmorValue();
     }},
    {WagonType::Mace,
     [](const Level&) { return AnyObject<Mace>([](Mace& m) { return !m.HittedEnemies().empty(); }); }},
    {WagonType::Freezer,
     [](const Level& level) {
         // Two signs are accepted because an armed bomb may already have gone off by the next
         // poll; germs outlined in this colour then still show that it worked.
         if (AnyObject<FreezeBomb>([](FreezeBomb& b) { return b.IsArmed(); })) return true;
         return AnyEnemy(level, [](Enemy& e) {
             const auto* outline = e.GetComponent<Outline>();
             return outline && outline->Enabled() && outline->OutlineColor == *Color::FromHex("#A6EEFF");
         });
     }},
    {WagonType::Booster, [](const Level& level) { return level.train->CurrentSpeed() > level.startSpeed + 0.5f; }},
    {WagonType::Bomber,
     [](const Level&) { return AnyObject<DamageBomb>([](DamageBomb& b) { return b.IsArmed(); }); }},
    {WagonType::Recruiter, [](const Level& level) { return AnyEnemy(level, [](Enemy& e) { return e.IsRecruited(); }); }},
    {WagonType::Launcher, [](const Level&) { return AnyObject<Rocket>([](Rocket&) { return true; }); }},
};

struct ArsenalCase {
    // Position in kKinds, not the value of the WagonType.
    std::size_t kind;
    int level;
};

class ArsenalWaveTest : public testing::TestWithParam<ArsenalCase> {
protected:
    // Content and module kinds are registered before the files are loaded, so the loader knows the
    // types the files name.
    void SetUp() override {
        RegisterGameContent();
        RegisterModuleKinds();
        std::vector<ContentFile> files;
        for (const std::string& path : embedded::List("content"))
            files.push_back({path, std::string(*embedded::Find("content", path))});
        // Joins the same load as the real content, so the wave can refer to the Portal prefab and
        // the germ types by name.
        files.push_back({"data/close_wave.json", kWave});
        const LoadResult result = Content::Instance().LoadFiles(std::move(files));
        // Stops the test with the loader's own message, since Build relies on the loaded entries.
        ASSERT_TRUE(result.Ok()) << result.ToString();
        StateController::ResetForTests();
        LocalStorage::ResetForTests();
        // Comes after the reset so that the fresh game data is not thrown away again.
        LocalStorage::SetGameData(std::make_shared<GameData>());
    }
    void TearDown() override {
        StateController::ResetForTests();
        LocalStorage::ResetForTests();
    }


    // Builds the level in dependency order: container bindings, train and builders, enemy pool,
    // locomotive, wagon, then the wave. On return the wave has been started, but no time has
    // passed since.
    Level Build(WagonType type, int wagonLevel) {
        ArenaBorders& arena = test::WalledArena();
        auto& items = GameObject::Create("Pool").AddComponent<ObjectPoolController>();
        // Pool and arena are bound before the container is handed to the components that draw on
        // it.
        container.Bind(items);
        container.Bind(arena);
        GameObject& root = GameObject::Create("Level");
        Level level;
        WagonManager* records = nullptr;
        BodyCreateManager* bodies = nullptr;
        {
            // The batch spans the creation of these components and the setting of their fields; it
            // closes before the first calls that depend on that wiring.
            World::BuildBatch batch(world);
            level.train = &GameObject::Create("Train").AddComponent<TrainController>();
            records = &root.AddComponent<WagonManager>();
            SetField(*records, "_wagonDatabase", Find<WagonDatabase>("Wagons"));
            records->container = &container;
            bodies = &root.AddComponent<BodyCreateManager>();
            SetField(*bodies, "_wagonManager", records);
            SetField(*bodies, "_locomotives",
                     std::vector<const DataLocomotive*>{Find<DataLocomotive>("Locomotive_Ram")});
            SetField(*bodies, "_locomotiveStartPosition", Vec3{0, 0, -6});
            bodies->container = &container;
            SetField(*level.train, "_wagonManager", records);
        }
        level.train->AddBorders(arena);
        level.pool = &GameObject::Create("EnemyPool").AddComponent<EnemyPoolManager>();
        level.pool->container = &container;
        SetField(*level.pool, "_poolDatabase", Find<PoolDatabase>("EnemyPool"));
        bodies->Init(nullptr, *level.pool);
        // The train subscribes before any body is made, so neither the locomotive nor the wagon
        // can be missed. The test later expects exactly these two in the train.
        bodies->OnBodyCreated.Add(level.train, &TrainController::AddWagon);
        Locomotive* locomotive = bodies->CreateLocomotive(LocomotiveType::Ram);
        level.train->Init();
        // Has to be read before the wagon is added on the next line, or an armour's bonus would
        // already be part of the baseline.
        level.startMaxHealth = locomotive->MaxHealth();
        level.wagon = records->GetWagonWithAdd(type, wagonLevel, true);
        level.train->ToggleGodMode();
        level.pool->SetTarget(&locomotive->transform());
        level.pool->CreatePool();
        auto& waves = root.AddComponent<LevelManager>();
        SetField(waves, "_poolManager", level.pool);
        SetField(waves, "_dataWaves", std::vector<const DataWave*>{Find<DataWave>("CloseWave")});
        level.pool->EnemyKilled.Add(&waves, &LevelManager::EnemyKilled);
        root.AddComponent<LevelStep>(*level.train, *level.pool);
        // The handler keeps a reference to the LevelManager, so it may be called only while the
        // level's root object lives.
        StateController::Instance().onStartWave.Add([&waves] {
            waves.StartWave();
            StateController::Instance().SetState(GameState::Game);
        });
        world.RunFor(2.5, 0.02);  // the train reaches its speed before the module is judged
        level.startSpeed = level.train->CurrentSpeed();
        // Fires the handler above, which starts the wave and moves the game on to the Game state.
        StateController::Instance().SetState(GameState::StartWave);
        return level;
    }

    // A member, so the scene Build creates lives on through the test body. The container is
    // declared after it and is therefore destroyed first.
    World world;
    DiContainer container;
};

TEST_P(ArsenalWaveTest, TheWagonsModuleActsOnAWaveOfGerms) {
    // A fixed seed, set before Build, keeps the run repeatable.
    Random::InitState(11);
    const KindCase& kind = kKinds[GetParam().kind];
    const Level level = Build(kind.type, GetParam().level);
    ASSERT_NE(level.wagon, nullptr);
    ASSERT_EQ(level.train->Wagons().size(), 2u);
    ASSERT_NE(level.wagon->Module(), nullptr);
    // Capturing starts after Build, so only messages logged during the wave are judged.
    const LogCapture log;
    bool acted = false;
    // At most 120 polls of 0.1 s, which is 12 s; the loop ends early once the module has acted.
    for (int step = 0; step < 120 && !acted; ++step) {
        world.RunFor(0.1, 0.02);
        acted = kind.acting(level);
    }
    EXPECT_TRUE(acted) << EnumName(kind.type) << " level " << GetParam().level << " did nothing in 12 s";
    // An error in the log fails the test even when the module did act.
    for (const LogLine& line : log.Lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
    EXPECT_GT(level.train->GetLocomotive()->Health(), 0.0f);
}

// Eleven rows at three levels make 33 cases, with the levels of one kind next to each other.
std::vector<ArsenalCase> AllKindsAndLevels() {
    std::vector<ArsenalCase> cases;
    for (std::size_t kind = 0; kind < std::size(kKinds); ++kind)
        for (int level = 1; level <= 3; ++level) cases.push_back({kind, level});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryKind, ArsenalWaveTest, testing::ValuesIn(AllKindsAndLevels()),
                         [](const testing::TestParamInfo<ArsenalCase>& info) {
                             // Joins kind and level into names such as TurretLevel1, which stay
                             // unique because each pair occurs once.
                             return std::string(EnumName(kKinds[info.param.kind].type)) + "Level" +
                                    std::to_string(info.param.level);
                         });

TEST(ArsenalKindsTest, TheTableCoversEveryWagonKind) {
    // One entry of the enum has no row, hence the minus one: 11 rows call for 12 entries. A kind
    // added to the enum without a row fails here.
    EXPECT_EQ(std::size(kKinds), std::size(EnumTable<WagonType>::entries) - 1);
}

}  // namespace
}  // namespace petri

/*
 * Exercises the wave runner from StartWave to the stored progress: spawns open portals, release
 * enemies through the pool, and kills count the wave down until it is completed. LevelRig loads
 * the waves as JSON, picks them by name and connects the pool's kill event to the level, without
 * which no count would fall. Announced, active and summoned enemies are counted apart, and much of
 * the checking is about when each count changes. Time passes only while frames are run, so
 * RunUntil serves both to wait for an event and to let a set time go by.
 */
#include "game/enemies/LevelManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "support/CaseName.h"
#include "tests/game/enemies/EnemyRig.h"

namespace petri {
namespace {

using test::EnemyRig;
using test::SetField;

// A bare object without components, which the tests recognise by its name and judge by its place
// and scale.
const char* kPortal = R"({"name": "Portal"})";

// Waves of the tests. Kokka and Infusoria have pools, Worm has none.
const char* kWaves = R"([
  {"kind": "DataWave", "name": "Timeline", "fields": {"DataSpawns": [
    {"Delay": 0, "EnemySpawnDelay": 2, "SpawnFrequency": 0.5, "PositionType": "Absolute",
     "SpawnAbsolutePosition": [3, 0, 4], "PortalPrefab": "Portal", "DataEnemies": [{"Type": "Kokka", "Count": 3}]}]}},
  {"kind": "DataWave", "name": "Interleaved", "fields": {"DataSpawns": [
    {"Delay": 0, "EnemySpawnDelay": 0.2, "SpawnFrequency": 0.5, "Angle": 90, "Radius": 5, "PortalPrefab": "Portal",
     "DataEnemies": [{"Type": "Kokka", "Count": 3}, {"Type": "Infusoria", "Count": 2}]}]}},
  {"kind": "DataWave", "name": "Gap", "fields": {"DataSpawns": [
    {"Delay": 30, "EnemySpawnDelay": 0, "DataEnemies": [{"Type": "Infusoria", "Count": 1}]},
    {"Delay": 0, "EnemySpawnDelay": 0.1, "DataEnemies": [{"Type": "Kokka", "Count": 1}]}]}},
  {"kind": "DataWave", "name": "BlockedGap", "fields": {"DataSpawns": [
    {"Delay": 0, "EnemySpawnDelay": 0.1, "DataEnemies": [{"Type": "Kokka", "Count": 1}]},
    {"Delay": 0, "EnemySpawnDelay": 3, "DataEnemies": []},
    {"Delay": 30, "EnemySpawnDelay": 0, "DataEnemies": [{"Type": "Infusoria", "Count": 1}]}]}},
  {"kind": "DataWave", "name": "SameDelay", "fields": {"DataSpawns": [
    {"Delay": 0, "EnemySpawnDelay": 0, "DataEnemies": [{"Type": "Kokka", "Count": 1}]},
    {"Delay": 1, "EnemySpawnDelay": 5, "DataEnemies": [{"Type": "Kokka", "Count": 1}]},
    {"Delay": 1, "EnemySpawnDelay": 5, "DataEnemies": [{"Type": "Infusoria", "Count": 1}]}]}},
  {"kind": "DataWave", "name": "Pair", "fields": {"DataSpawns": [
    {"Delay": 0, "EnemySpawnDelay": 0, "SpawnFrequency": 0.1, "DataEnemies": [{"Type": "Kokka", "Count": 2}]}]}},
  {"kind": "DataWave", "name": "Unpooled", "fields": {"DataSpawns": [
    {"Delay": 0, "EnemySpawnDelay": 0, "DataEnemies": [{"Type": "Kokka", "Count": 1}, {"Type": "Worm", "Count": 2}]},
    {"Delay": 30, "EnemySpawnDelay": 0, "DataEnemies": [{"Type": "Kokka", "Count": 1}]}]}},
  {"kind": "DataWave", "name": "Summons", "fields": {"DataSpawns": [
    {"Delay": 0, "EnemySpawnDelay": 0.5, "SpawnFrequency": 0.5,
     "DataEnemies": [{"Type": "Kokka", "Count": 1}, {"Type": "Infusoria", "Count": 1}]}]}}
])";

// The enemy rig with a wave runner whose pool is the rig's, the counter text and the states seen.
class LevelRig {
public:
    explicit LevelRig(std::vector<std::string> waves)
        : enemies({{"templates/Portal.json", kPortal}, {"data/waves.json", kWaves}}) {
        GameObject& object = GameObject::Create("Level");
        level = &object.AddComponent<LevelManager>();
        std::vector<const DataWave*> list;
        // An empty name becomes a null entry, which stands for a slot in the level that has no
        // wave data.
        for (const std::string& name : waves)
            list.push_back(name.empty() ? nullptr : Content::Instance().Find<DataWave>(name));
        SetField(*level, "_poolManager", enemies.pool);
        SetField(*level, "_dataWaves", list);
        // The pools must exist before a wave starts, since types without a pool are left out of
        // the wave's count.
        enemies.pool->CreatePool();
        // Carries kills from the pool to the level's counters, so that the last one can complete
        // the wave.
        enemies.pool->EnemyKilled.Add(level, &LevelManager::EnemyKilled);
        // The listener holds this rig's address and records every state in order, so tests can
        // count completions and not just see the latest state.
        StateController::Instance().OnGameStateChanged.Add([this](GameState state) { states.push_back(state); });
    }

    const DataWave& Wave(const char* name) const { return *Content::Instance().Find<DataWave>(name); }
    std::size_t Living() const { return enemies.pool->LivingEnemies().size(); }
    // Looks at the scene itself, so that the removal of a portal object is checked apart from the
    // level's own PortalCount.
    int PortalsInScene() const {
        int count = 0;
        for (const auto& object : World::Instance().ActiveScene().Objects())
            if (object->Name() == "Portal") ++count;
        return count;
    }
    int Completions() const { return static_cast<int>(std::count(states.begin(), states.end(), GameState::WaveCompleted)); }

    // Frames of 0.01 s until the predicate holds; the game time then, or -1 past the limit.
    template <class Predicate>
    double RunUntil(double limit, Predicate holds) {
        // The limit is a point in game time and not a duration, hence callers add it to a start
        // time. A predicate that is always false simply runs the clock up to the limit. Events are
        // found at the end of a frame, so a result can be up to 0.01 s late.
        while (Time::SecondsPrecise() < limit) {
            World::Instance().Frame(0.01);
            if (holds()) return Time::SecondsPrecise();
        }
        return -1;
    }

    EnemyRig enemies;
    LevelManager* level = nullptr;
    std::vector<GameState> states;
};

TEST(LevelManagerTest, ASpawnOpensItsPortalReleasesItsEnemiesOnTimeAndClosesThePortal) {
    World world;
    LevelRig rig({"Timeline"});
    rig.level->StartWave();
    // The enemies are announced at the start of the wave, before any of them has been released.
    EXPECT_EQ(rig.level->WaveEnemyCount(), 3);
    // Times below are measured from the frame in which the portal is seen, not from StartWave.
    const double start = rig.RunUntil(1, [&] { return rig.level->PortalCount() == 1; });
    ASSERT_GE(start, 0);
    std::vector<double> released;
    const double end = rig.RunUntil(start + 6, [&] {
        // Nobody dies in this test, so a longer living list means a new release.
        if (rig.Living() > released.size()) released.push_back(Time::SecondsPrecise() - start);
        return rig.PortalsInScene() == 0;
    });
    ASSERT_EQ(released.size(), 3u);
    // The opening delay of 2 s comes first, then one enemy per 0.5 s: 2.0, 2.5 and 3.0.
    EXPECT_NEAR(released[0], 2.0, 0.025);
    EXPECT_NEAR(released[1], 2.5, 0.025);
    EXPECT_NEAR(released[2], 3.0, 0.025);
    // The portal outlasts the last release at 3.0 s by 2 s: that enemy's 0.5 s interval comes
    // first, and the waiting and shrinking take the rest.
    EXPECT_NEAR(end - start, 5.0, 0.03);
    EXPECT_EQ(rig.level->PortalCount(), 0u);
    for (Enemy* enemy : rig.enemies.pool->LivingEnemies())
        EXPECT_EQ(enemy->transform().Position(), Vec3(3, 0, 4)) << "at the portal";
}

TEST(LevelManagerTest, ThePortalGrowsOverHalfTheOpeningDelayAndShrinksAfterTheLastEnemy) {
    World world;
    LevelRig rig({"Timeline"});
    rig.level->StartWave();
    const double start = rig.RunUntil(1, [&] { return rig.level->PortalCount() == 1; });
    // Points into the scene, so it is usable only while the portal exists. The last look is at 4.6
    // s, before the removal at 5 s.
    const GameObject* portal = nullptr;
    for (const auto& object : world.ActiveScene().Objects())
        if (object->Name() == "Portal") portal = object.get();
    ASSERT_NE(portal, nullptr);
    EXPECT_EQ(portal->transform().Position(), Vec3(3, 0, 4));
    // Half of the 2 s delay is 1 s; the 0.05 s on top allows for whole frames.
    rig.RunUntil(start + 1.05, [] { return false; });
    EXPECT_TRUE(Vec3::Approximately(portal->transform().LocalScale(), Vec3::One(), 1e-5f));
    // Nearly a second after the last release the portal is still at full size.
    rig.RunUntil(start + 3.95, [] { return false; });
    EXPECT_TRUE(Vec3::Approximately(portal->transform().LocalScale(), Vec3::One(), 1e-5f));
    // By now the shrinking is under way but not finished.
    rig.RunUntil(start + 4.6, [] { return false; });
    EXPECT_LT(portal->transform().LocalScale().x, 0.9f);
}

TEST(LevelManagerTest, TheTypesOfASpawnComeOutInterleaved) {
    World world;
    LevelRig rig({"Interleaved"});
    // The wave gives an angle and a radius instead of a position, taken from the head. With the
    // head at the origin, angle 90 and radius 5 put the portal at (5, 0, 0).
    rig.enemies.head->SetPosition({0, 0, 0});
    rig.level->StartWave();
    const double start = rig.RunUntil(1, [&] { return rig.level->PortalCount() == 1; });
    const double end = rig.RunUntil(start + 5, [&] { return rig.PortalsInScene() == 0; });
    std::vector<EnemyType> types;
    for (Enemy* enemy : rig.enemies.pool->LivingEnemies()) types.push_back(enemy->Type());
    // The 3 Kokka and 2 Infusoria take turns, and the type with one more left over closes the row.
    EXPECT_EQ(types, (std::vector<EnemyType>{EnemyType::Kokka, EnemyType::Infusoria, EnemyType::Kokka,
                                             EnemyType::Infusoria, EnemyType::Kokka}));
    // Five releases from 0.2 s, each followed by its 0.5 s, then 0.1 s and the 0.1 s shrink.
    EXPECT_NEAR(end - start, 0.2 + 5 * 0.5 + 0.1 + 0.1, 0.04);
    EXPECT_TRUE(Vec3::Approximately(rig.enemies.pool->LivingEnemies()[0]->transform().Position(), {5, 0, 0}, 1e-4f));
}

struct GapCase {
    const char* name;  // of the wave, in the fixture
    double earliest;  // the far spawn starts this long after the kill at the soonest
    double latest;
};

class LevelManagerGapTest : public ::testing::TestWithParam<GapCase> {};

// A jump of the clock needs two things: the announced enemies are dead and no spawn is still
// opening. The wave of each case decides whether the second holds at the time of the kill.
TEST_P(LevelManagerGapTest, WithEveryAnnouncedEnemyDeadTheClockJumpsToTheNextSpawnUnlessOneIsOpening) {
    World world;
    LevelRig rig({GetParam().name});
    rig.level->StartWave();
    // The first enemy out is a Kokka with an opening of 0.1 s; the Infusoria of the far spawn is
    // due only at 30 s.
    ASSERT_GE(rig.RunUntil(1, [&] { return rig.Living() == 1; }), 0);
    rig.RunUntil(0.3, [] { return false; });  // past the first spawn's own opening
    rig.enemies.pool->LivingEnemies()[0]->TakeDamage(100);
    const double killed = Time::SecondsPrecise();
    // The living list is empty after the kill, so one living enemy means that the far spawn has
    // released its own.
    const double next = rig.RunUntil(killed + 10, [&] { return rig.Living() == 1; });
    ASSERT_GE(next, 0) << "the far spawn never came";
    EXPECT_GE(next - killed, GetParam().earliest);
    EXPECT_LE(next - killed, GetParam().latest);
    // The wave time reaches 30 although the test has run for only a few seconds, so the clock was
    // moved and did not merely tick on.
    EXPECT_GE(rig.level->WaveTime(), 30.0f);
    EXPECT_EQ(rig.enemies.pool->LivingEnemies()[0]->Type(), EnemyType::Infusoria);
}

// In Gap nothing is opening at the kill, so the far spawn follows within a few frames, even though
// it stands first in the list. BlockedGap has an empty spawn with a 3 s opening; the kill comes at
// about 0.3 s, which leaves roughly 2.7 s to wait.
INSTANTIATE_TEST_SUITE_P(Cases, LevelManagerGapTest,
                         ::testing::Values(GapCase{"Gap", 0.0, 0.065}, GapCase{"BlockedGap", 2.6, 3.1}),
                         test::CaseName());

TEST(LevelManagerTest, ASpawnWhoseTypeHasNoPoolStillBlocksTheJumpButNotTheCount) {
    World world;
    LevelRig rig({"Unpooled"});
    LogCapture log;
    rig.level->StartWave();
    // Two Kokka spawns of one enemy each; the 2 Worms have no pool and would never be killed, so
    // counting them would keep the wave from ending.
    EXPECT_EQ(rig.level->WaveEnemyCount(), 2) << "the worms are not counted";
    rig.RunUntil(0.2, [] { return false; });
    EXPECT_TRUE(log.Contains("Pool data of type Worm not found"));
    // The active count takes what the spawn announces: 1 Kokka + 2 Worms = 3.
    EXPECT_EQ(rig.level->ActiveEnemyCount(), 3);
    rig.enemies.pool->LivingEnemies()[0]->TakeDamage(100);
    rig.RunUntil(1.0, [] { return false; });
    // After the Kokka's death 2 active enemies remain on the books, so the clock keeps its normal
    // pace and the spawn at 30 s stays far off.
    EXPECT_LT(rig.level->WaveTime(), 2.0f) << "no jump";
    EXPECT_EQ(rig.Living(), 0u);
}

TEST(LevelManagerTest, SpawnsWithTheSameDelayStartInTheSameStep) {
    World world;
    LevelRig rig({"SameDelay"});
    rig.level->StartWave();
    std::vector<int> counts;
    // Sixty frames of 0.02 s make 1.2 s, enough to pass the two spawns that share a delay of 1.
    for (int i = 0; i < 60; ++i) {
        world.Frame(0.02);
        // Notes a value only when it changes, which turns the run into the sequence of steps.
        if (counts.empty() || counts.back() != rig.level->ActiveEnemyCount()) counts.push_back(rig.level->ActiveEnemyCount());
    }
    // A 2 in between would mean that the two spawns started in different frames. Their opening
    // takes 5 s, so the count rises when a spawn starts and not when its enemies appear.
    EXPECT_EQ(counts, (std::vector<int>{1, 3}));
}

TEST(LevelManagerTest, KillsCountDownTheWaveWhichCompletesAndStoresTheNextWave) {
    World world;
    // The second entry keeps the level going, so completing the first wave can be told from
    // completing the level.
    LevelRig rig({"Pair", "Pair"});
    std::vector<int> changes;
    rig.level->WaveChanged.Add([&](int wave) { changes.push_back(wave); });
    int started = 0;
    rig.level->onWaveStarted.Add([&] { ++started; });
    rig.level->StartWave();
    // The event comes from within StartWave, before a frame has run.
    EXPECT_EQ(started, 1);
    EXPECT_EQ(rig.level->CurrentWave(), &rig.Wave("Pair"));
    rig.RunUntil(1, [&] { return rig.Living() == 2; });
    rig.enemies.pool->LivingEnemies()[0]->TakeDamage(100);
    EXPECT_EQ(rig.level->WaveEnemyCount(), 1);
    EXPECT_EQ(rig.Completions(), 0);
    // The index is 0 again because the first victim has left the living list.
    rig.enemies.pool->LivingEnemies()[0]->TakeDamage(100);
    EXPECT_EQ(rig.Completions(), 1);
    EXPECT_TRUE(rig.level->IsWaveCompleted());
    // The number passed on is that of the wave to come, 1, and the same number goes into the
    // progress record.
    EXPECT_EQ(changes, std::vector<int>{1});
    EXPECT_EQ(LocalStorage::GameData()->CurrentWave, 1);
    EXPECT_FALSE(rig.level->IsLevelCompleted());
}

TEST(LevelManagerTest, AfterTheLastWaveTheNextStartDeclaresTheWinWithoutTouchingTheCounters) {
    World world;
    LevelRig rig({"Pair"});
    // Index 1 lies just past a list of one wave, as it does after the last wave has been
    // completed.
    LocalStorage::GameData()->CurrentWave = 1;
    ASSERT_TRUE(rig.level->CheckWave());
    // Four enemies serve as a marker: a start that reset the counters would lose them.
    rig.level->AddEnemies(4);
    rig.level->StartWave();
    EXPECT_EQ(StateController::Instance().CurrentState(), GameState::Win);
    EXPECT_TRUE(rig.level->IsWaveCompleted());
    EXPECT_TRUE(rig.level->IsLevelCompleted());
    EXPECT_EQ(rig.level->WaveEnemyCount(), 4);
}

TEST(LevelManagerTest, AWaveEntryWithoutAWaveIsPassedOverAtTheNextStep) {
    World world;
    LevelRig rig({"", "Pair"});
    LogCapture log;
    rig.level->StartWave();
    // If the empty entry were passed over inside StartWave, this call would overwrite the
    // completed state. The check below finds it, so it was set in a later frame.
    StateController::Instance().SetState(GameState::Game);  // as the level does right after
    world.RunFrames(2, 0.02);
    EXPECT_TRUE(log.Contains("Wave 0 of the level has no wave data"));
    EXPECT_EQ(StateController::Instance().CurrentState(), GameState::WaveCompleted);
    EXPECT_EQ(LocalStorage::GameData()->CurrentWave, 1);
    // The second start takes its wave from the stored index 1 and so lands on the real wave.
    rig.level->StartWave();
    EXPECT_EQ(rig.level->CurrentWave(), &rig.Wave("Pair"));
    EXPECT_EQ(rig.level->WaveEnemyCount(), 2);
}

TEST(LevelManagerTest, SummonedEnemiesCountApartAndHoldTheWaveOpen) {
    World world;
    LevelRig rig({"Pair"});
    std::vector<int> added;
    rig.level->onUpdateEnemiesCount.Add([&](int count) { added.push_back(count); });
    rig.level->StartWave();
    rig.RunUntil(1, [&] { return rig.Living() == 2; });
    // With a position given, the spawn's enemies are summons: they have their own counter and are
    // left out of the wave's.
    rig.level->SpawnEnemies(rig.Wave("Summons").DataSpawns[0], {2, 0, 2});
    // Listeners hear of both summons at once, while the summoned count rises only with each
    // release.
    EXPECT_EQ(added, std::vector<int>{2});
    EXPECT_EQ(rig.level->SummonedEnemiesCount(), 0) << "counted as they appear";
    // Opening delay and interval are both 0.5 s, so the releases fall at 0.5 s and 1.0 s; the two
    // runs stop shortly after each.
    rig.RunUntil(Time::SecondsPrecise() + 0.6, [] { return false; });
    EXPECT_EQ(rig.level->SummonedEnemiesCount(), 1);
    rig.RunUntil(Time::SecondsPrecise() + 0.5, [] { return false; });
    EXPECT_EQ(rig.level->SummonedEnemiesCount(), 2);
    EXPECT_EQ(rig.level->ActiveEnemyCount(), 2) << "summons are not announced";

    // The loop goes over a copy, because each kill takes an entry out of the pool's list.
    for (Enemy* enemy : std::vector<Enemy*>(rig.enemies.pool->LivingEnemies()))
        if (!enemy->isSummoned) enemy->TakeDamage(100);
    EXPECT_EQ(rig.level->WaveEnemyCount(), 0);
    // The wave's own count is zero, but completion also waits for the summoned count to reach
    // zero.
    EXPECT_EQ(rig.Completions(), 0) << "summons still alive";
    rig.enemies.pool->KillAllLivingEnemies();
    EXPECT_EQ(rig.level->SummonedEnemiesCount(), 0);
    EXPECT_EQ(rig.Completions(), 1);
}

TEST(LevelManagerTest, EnemiesAddedFromOutsideTheSpawnsJoinTheWave) {
    World world;
    LevelRig rig({"Pair"});
    std::vector<int> added;
    rig.level->onUpdateEnemiesCount.Add([&](int count) { added.push_back(count); });
    rig.level->StartWave();
    rig.level->AddEnemies(3);
    EXPECT_EQ(rig.level->WaveEnemyCount(), 5);
    EXPECT_EQ(added, std::vector<int>{3});
    // Without a position the enemies of the spawn join the wave: 2 announced + 3 added + 2 = 7.
    rig.level->SpawnEnemies(rig.Wave("Pair").DataSpawns[0]);
    EXPECT_EQ(rig.level->WaveEnemyCount(), 7);
}

TEST(LevelManagerTest, KillWaveKillsEverythingStopsTheSpawnsAndLeavesNoPortalAfterASecond) {
    World world;
    LevelRig rig({"Timeline", "Pair"});
    rig.level->StartWave();
    // Between the second release at 2.5 s and the third at 3.0 s, so one enemy is still held by
    // the portal when the wave is killed.
    rig.RunUntil(2.6, [] { return false; });
    ASSERT_EQ(rig.Living(), 2u);
    ASSERT_EQ(rig.level->PortalCount(), 1u);
    int kills = 0;
    rig.enemies.pool->EnemyKilled.Add([&](Enemy&) { ++kills; });
    rig.level->KillWave();
    // Two enemies were in play and die as usual; the third was never released and raises no kill.
    EXPECT_EQ(kills, 2);
    EXPECT_EQ(rig.Completions(), 1) << "completed once";
    // Zero although the wave announced 3, so the unreleased enemy no longer counts either.
    EXPECT_EQ(rig.level->WaveEnemyCount(), 0);
    // Runs past the time of the third release as well, so the empty field below also shows that
    // the spawn was stopped.
    rig.RunUntil(Time::SecondsPrecise() + 1.05, [] { return false; });
    EXPECT_EQ(rig.PortalsInScene(), 0);
    EXPECT_EQ(rig.level->PortalCount(), 0u);
    EXPECT_EQ(rig.Living(), 0u) << "the stopped spawn released no more";
    EXPECT_EQ(rig.Completions(), 1);
}

TEST(LevelManagerTest, TheCounterTextShowsTheActiveAndTheWaveEnemiesLeft) {
    World world;
    LevelRig rig({"Pair"});
    Text& text = GameObject::Create("Counter").AddComponent<Text>();
    rig.level->enemyCountText = text;
    rig.level->StartWave();
    // No frame has run yet: the wave has announced its 2 enemies, but its spawn has not started,
    // so none are active.
    EXPECT_EQ(text.text(), "Active enemies left: 0\nWave enemies left: 2");
    rig.RunUntil(0.2, [] { return false; });
    rig.enemies.pool->LivingEnemies()[0]->TakeDamage(100);
    // Both germs became active with their spawn, and the kill takes one from each number.
    EXPECT_EQ(text.text(), "Active enemies left: 1\nWave enemies left: 1");
}

TEST(LevelManagerTest, ZoneDamageGoesThroughToThePool) {
    World world;
    LevelRig rig({"Pair"});
    Enemy& enemy = rig.enemies.Spawn({15, 0, 0});
    // The calls go through the interface of the damage zones, which the level implements by
    // passing them on to its pool.
    DamageEnemyZoneManager::Targets& targets = *rig.level;
    targets.DealDamageToEnemies([](Vec3, float) { return true; }, 4);
    EXPECT_EQ(enemy.Health(), 16.0f);
    targets.DealPercentageDamageToEnemies([](Vec3, float) { return true; }, 0.5f);
    // As in the pool, the share is of the maximum health: 16 - 0.5 * 20 = 6.
    EXPECT_EQ(enemy.Health(), 6.0f);
}

}  // namespace
}  // namespace petri

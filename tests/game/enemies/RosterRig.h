/*
 * Supplies a small roster of enemies with round, known numbers and a rig that turns it into
 * working pools. The JSON templates and the pool database go to EnemyRig as content, the
 * constructor builds the pools from them, and Spawn hands out enemies under their concrete class.
 * Kills flow from the pool's EnemyKilled event both to the killed list and to a LevelManager,
 * which keeps its own counts. Tests derive their expected times and damage from the template
 * values, so changing one here changes what they must expect.
 */
#pragma once
#include <string>
#include <vector>

#include "game/enemies/ChainEnemy.h"
#include "game/enemies/FractionalEnemyController.h"
#include "game/enemies/KokkaMother.h"
#include "game/enemies/LevelManager.h"
#include "game/enemies/PartEnemy.h"
#include "game/enemies/Summoner.h"
#include "game/enemies/UpgradedChainEnemy.h"
#include "tests/game/enemies/EnemyRig.h"

namespace petri::test {

// A worm of three segments accelerating along 0..6 over 2 s; an upgraded one of four 100-health
// lives; a fractional enemy of three 10-health parts releasing worms; a summoner losing a quarter
// per summon; a mother whose cooldown never comes round.
inline const char* kRosterTemplates[][2] = {
    {"templates/TestWorm.json", R"({"name": "TestWorm", "components": [
      {"kind": "ChainEnemy", "fields": {"_maxHealth": 10, "_timeToAccelerate": 2,
        "velocity": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 6}]},
        "_parts": ["", "Seg1", "Seg2"], "ScaleObjects": ["", "Seg1", "Seg2"]}}],
      "children": [{"name": "Seg1", "position": [0, 0, -1]}, {"name": "Seg2", "position": [0, 0, -2]}]})"},
    {"templates/TestBigWorm.json", R"({"name": "TestBigWorm", "components": [
      {"kind": "UpgradedChainEnemy", "fields": {"_maxHealth": 100, "_timeToAccelerate": 1, "_betweenDistance": 1.2,
        "velocity": {"keys": [{"time": 0, "value": 2}, {"time": 1, "value": 5}]},
        "_parts": ["", "S1", "S2", "S3"], "ScaleObjects": ["", "S1", "S2", "S3"]}}, {"kind": "EnemyPushComponent"}],
      "children": [{"name": "S1", "position": [0, 0, -0.6]}, {"name": "S2", "position": [0, 0, -1.2]},
                   {"name": "S3", "position": [0, 0, -1.8]}]})"},
    {"templates/TestGiantWorm.json", R"({"name": "TestGiantWorm", "components": [
      {"kind": "FractionalEnemyController", "fields": {"_enemyParts": ["P0:PartEnemy", "P1:PartEnemy", "P2:PartEnemy"]}}],
      "children": [
        {"name": "P0", "components": [{"kind": "PartEnemy", "fields": {"_maxHealth": 10, "_blink": "P0:Blink"}},
                                      {"kind": "EnemyPushComponent"}, {"kind": "Blink"}]},
        {"name": "P1", "position": [0, 0, -2], "components": [{"kind": "PartEnemy", "fields": {"_maxHealth": 10}}, {"kind": "EnemyPushComponent"}]},
        {"name": "P2", "position": [0, 0, -4], "components": [{"kind": "PartEnemy", "fields": {"_maxHealth": 10}}, {"kind": "EnemyPushComponent"}]}]})"},
    {"templates/TestSummoner.json", R"({"name": "TestSummoner", "components": [
      {"kind": "Summoner", "fields": {"_maxHealth": 100, "_logicType": "HealthLoss", "_healthLoss": 25,
        "data": {"Delay": 0, "EnemySpawnDelay": 2, "SpawnFrequency": 0.1, "DataEnemies": [{"Type": "Kokka", "Count": 1}]}}}]})"},
    {"templates/TestCooldownSummoner.json", R"({"name": "TestCooldownSummoner", "components": [
      {"kind": "Summoner", "fields": {"_maxHealth": 100, "_spawnCooldown": 3,
        "data": {"Delay": 0.5, "EnemySpawnDelay": 1, "SpawnFrequency": 0.1, "DataEnemies": [{"Type": "Kokka", "Count": 1}]}}}]})"},
    {"templates/TestMother.json", R"({"name": "TestMother", "components": [
      {"kind": "KokkaMother", "fields": {"_maxHealth": 100, "_spawnCooldown": 1000, "_waveRadius": 5, "_waveDamage": 7,
        "data": {"Delay": 0, "EnemySpawnDelay": 2, "DataEnemies": [{"Type": "Kokka", "Count": 1}]}}}]})"},
    {"data/roster.json", R"([{"kind": "PoolDatabase", "name": "RosterPools", "fields": {"poolData": [
      {"Type": "Kokka", "Prefab": "Germ", "Count": 3},
      {"Type": "Worm", "Prefab": "TestWorm", "Count": 2},
      {"Type": "Worm_Big", "Prefab": "TestBigWorm", "Count": 1},
      {"Type": "Worm_Giant", "Prefab": "TestGiantWorm", "Count": 1},
      {"Type": "Kokka_Mother", "Prefab": "TestSummoner", "Count": 1},
      {"Type": "Infusoria_Giant_M", "Prefab": "TestCooldownSummoner", "Count": 1},
      {"Type": "Kokka_Mother_M", "Prefab": "TestMother", "Count": 1}]}}])"},
};

// Turns each path and text pair into a content file. The pool database is the last entry and names
// its prefabs by the names given inside the templates, so an enemy added to the roster needs both
// a template and a pool row.
inline std::vector<ContentFile> RosterFiles() {
    std::vector<ContentFile> files;
    for (const auto& [path, text] : kRosterTemplates) files.push_back({path, text});
    return files;
}

// The enemy rig with the roster's pools and a wave runner that counts their kills.
class RosterRig {
public:
    // The order matters: the content is loaded by the initializer, the database is chosen before
    // CreatePool builds from it, and the level receives its pool before any kill can be reported
    // to it. The first listener captures this, so a rig has to stay where it was constructed for
    // as long as the pool can raise the event.
    RosterRig() : enemies(RosterFiles()) {
        enemies.SetPoolDatabase("RosterPools");
        level = &GameObject::Create("Level").AddComponent<LevelManager>();
        SetField(*level, "_poolManager", enemies.pool);
        enemies.pool->CreatePool();
        enemies.pool->EnemyKilled.Add([this](Enemy& enemy) { killed.push_back(&enemy); });
        enemies.pool->EnemyKilled.Add(level, &LevelManager::EnemyKilled);
    }

    // T has to fit the class that the roster assigns to the type, because the reference cast
    // throws std::bad_cast otherwise. The names can mislead: Kokka_Mother is a plain Summoner
    // here, and Kokka_Mother_M is the KokkaMother. The rotation is reset so that each life starts
    // out facing +z, even on a reused instance.
    template <class T>
    T& Spawn(EnemyType type, Vec3 position = {0, 0, 0}, bool summoned = false) {
        Enemy* enemy = enemies.pool->PoolEnemy(type, position, 0.2f, summoned);
        EXPECT_NE(enemy, nullptr);
        enemy->transform().SetRotation(Quat::Identity());
        return dynamic_cast<T&>(*enemy);
    }
    // Passes on the pool's list without copying it, so take a copy before killing or spawning
    // enemies inside a loop over it.
    const std::vector<Enemy*>& Living() const { return enemies.pool->LivingEnemies(); }
    // Compares addresses. The pool reuses its instances, so a pointer kept from an earlier life
    // counts as living again once that instance is respawned.
    bool IsLiving(const Enemy* enemy) const {
        return std::find(Living().begin(), Living().end(), enemy) != Living().end();
    }
    // Counts by enemy type and not by class: with one Kokka_Mother and two Kokka alive,
    // Living(EnemyType::Kokka) is 2.
    int Living(EnemyType type) const {
        return static_cast<int>(std::count_if(Living().begin(), Living().end(), [type](Enemy* e) { return e->Type() == type; }));
    }

    EnemyRig enemies;
    // Points at the component on the "Level" object; the rig does not delete it.
    LevelManager* level = nullptr;
    // One entry per EnemyKilled event, in order, so an instance killed in two lives appears twice.
    std::vector<Enemy*> killed;
};

}  // namespace petri::test

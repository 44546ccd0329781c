/*
 * Builds the world side of a level for wagon tests: content is loaded from in-memory JSON, then a
 * level object gets the wagon manager, the creator and the body creator, wired to that content by
 * field name. A fresh GameData is installed in LocalStorage and shared with the test. A World must
 * exist before the rig is made, since the constructor creates objects in it. Process-wide state is
 * reset both on entry and on exit, so tests don't inherit each other's progress.
 */
#pragma once
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Content.h"
#include "engine/scene/World.h"
#include "game/core/CoreKinds.h"
#include "game/core/StateController.h"
#include "game/data/LocalStorage.h"
#include "game/enemies/EnemiesKinds.h"
#include "game/enemies/EnemyPoolManager.h"
#include "game/modules/ModuleKinds.h"
#include "game/toolkit/pool/RegisterPoolContent.h"
#include "game/train/BodyCreateManager.h"
#include "game/train/TrainKinds.h"
#include "game/train/WagonCreator.h"
#include "game/train/WagonManager.h"
#include "tests/game/train/FieldSetter.h"

namespace petri::test {

// Three turret levels, one shotgun level, and a database that lists the turret twice, so the pusher
// after it is never catalogued. Each car carries a turret module.
inline std::vector<ContentFile> RecordFiles() {
    // The names tie the files together: a prefab entry such as Turret_B needs the template of that
    // name, and the database needs the DataWagon names. Renaming one means renaming its uses.
    std::vector<ContentFile> files;
    for (const char* name : {"Turret_A", "Turret_B", "Turret_C", "Shotgun_A", "Pusher_A"}) {
        files.push_back({std::string("templates/") + name + ".json",
                         std::string(R"({"name": ")") + name + R"(", "components": [
                             {"kind": "Wagon", "fields": {"_wagonModule": ":RangedWeapon", "_maxHealth": 100}},
                             {"kind": "RangedWeapon", "fields": {"_reloadTime": 1, "_canDealDamage": true}}]})"});
    }
    files.push_back({"templates/Loco.json", R"({"name": "Loco", "components": [
        {"kind": "Locomotive", "fields": {"_maxHealth": 200, "_movementSpeed": 10}}]})"});
    // Position in Prefabs gives the level, so Turret level 2 is Turret_B. TurretAgain has no
    // Prefab, and Flash has no DataCardUpgrades; tests rely on both gaps.
    files.push_back({"data/records.json", R"([
      {"kind": "DataWagon", "name": "Turret", "fields": {"WagonType": "Turret", "Prefab": "Turret_A",
        "Prefabs": ["Turret_A", "Turret_B", "Turret_C"]}},
      {"kind": "DataWagon", "name": "Shotgun", "fields": {"WagonType": "Shotgun", "Prefab": "Shotgun_A",
        "Prefabs": ["Shotgun_A"]}},
      {"kind": "DataWagon", "name": "TurretAgain", "fields": {"WagonType": "Turret", "Prefabs": ["Shotgun_A"]}},
      {"kind": "DataWagon", "name": "Pusher", "fields": {"WagonType": "Pusher", "Prefab": "Pusher_A",
        "Prefabs": ["Pusher_A"]}},
      {"kind": "WagonDatabase", "name": "Db", "fields": {"DataWagons": ["Turret", "Shotgun", "TurretAgain", "Pusher"]}},
      {"kind": "DataLocomotive", "name": "Ram", "fields": {"Type": "Ram", "Prefab": "Loco", "DataCardUpgrades": [
        {"Type": "Armor", "Prices": [1, 2], "Values": [300, 400]},
        {"Type": "Speed", "Prices": [1, 2], "Values": [11, 12]}]}},
      {"kind": "DataLocomotive", "name": "Flash", "fields": {"Type": "Flash", "Prefab": "Loco"}}
    ])"});
    return files;
}

// The wagon records, the template list and the body creator of a level, over a fresh progress record.
class RecordsRig {
public:
    explicit RecordsRig(std::vector<ContentFile> extra = {}) {
        // Clears what an earlier test may have left in these statics before the new record goes
        // in.
        StateController::ResetForTests();
        LocalStorage::ResetForTests();
        record = std::make_shared<GameData>();
        LocalStorage::SetGameData(record);
        // The kinds have to be registered before LoadFiles, which meets their names in the JSON.
        RegisterCoreKinds();
        RegisterEnemiesKinds();
        RegisterPoolContent();
        RegisterTrainKinds();
        RegisterModuleKinds();
        auto files = RecordFiles();
        // Extra files go after the rig's own.
        for (auto& file : extra) files.push_back(std::move(file));
        const LoadResult result = Content::Instance().LoadFiles(std::move(files));
        // EXPECT and not ASSERT, because a fatal assertion returns from its function and can't be
        // used in a constructor.
        EXPECT_TRUE(result.Ok()) << result.ToString();

        GameObject& level = GameObject::Create("Level");
        // Stays open until the constructor returns, so the component adds and field writes below
        // fall within one batch.
        World::BuildBatch batch(World::Instance());
        manager = &level.AddComponent<WagonManager>();
        SetField(*manager, "_wagonDatabase", Database());
        creator = &level.AddComponent<WagonCreator>();
        SetField(*creator, "_wagonDatabase", Database());
        body = &level.AddComponent<BodyCreateManager>();
        SetField(*body, "_wagonManager", manager);
        SetField(*body, "_creator", creator);
        // The order counts: the record's CurrentLocomotive is a position in this list, with Ram at
        // 0 and Flash at 1.
        SetField(*body, "_locomotives", std::vector<const DataLocomotive*>{Find<DataLocomotive>("Ram"),
                                                                           Find<DataLocomotive>("Flash")});
        SetField(*body, "_locomotiveStartPosition", Vec3{0, 0, -5});
        enemies = &GameObject::Create("Enemies").AddComponent<EnemyPoolManager>();
    }
    ~RecordsRig() {
        StateController::ResetForTests();
        LocalStorage::ResetForTests();
    }
    // A copy's destructor would reset the shared state while the first rig was still in use.
    RecordsRig(const RecordsRig&) = delete;
    RecordsRig& operator=(const RecordsRig&) = delete;

    template <class T>
    static const T* Find(const char* name) {
        return Content::Instance().Find<T>(name);
    }
    static const WagonDatabase* Database() { return Find<WagonDatabase>("Db"); }

    // The same object LocalStorage holds, so a test can change progress through it after the rig
    // is built.
    std::shared_ptr<GameData> record;
    // These four point to components owned by the world's objects; the rig doesn't delete them.
    WagonManager* manager = nullptr;
    WagonCreator* creator = nullptr;
    BodyCreateManager* body = nullptr;
    EnemyPoolManager* enemies = nullptr;
};

}  // namespace petri::test

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Content.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "game/GameContent.h"
#include "game/core/StateController.h"
#include "game/data/GameData.h"
#include "game/data/LocalStorage.h"
#include "game/enemies/ArenaBorders.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyPoolManager.h"
#include "game/level/SceneController.h"
#include "game/train/TrainController.h"
#include "tests/game/ads/AdsTestSupport.h"

namespace petri {
namespace {

constexpr int kEnemies = 120;
constexpr int kSeconds = 5;

std::string Where(const Collider& collider) {
    const Vec3 p = collider.transform().Position();
    char text[96];
    std::snprintf(text, sizeof text, "(%a %a %a)", p.x, p.y, p.z);
    return collider.gameObject().Name() + text;
}

struct ContactRun {
    std::vector<std::string> heard;  // every call a listener acts on, in order, with where both sides were
    int calls = 0;                   // every call made
    int recruitedBites = 0;          // enemies told of touching enemies
};

// The shipped level with a long train in a crowd of germs, some recruited now and then, from one seed.
ContactRun PlayLevel(bool skipUnheard) {
    LocalStorage::ResetForTests();
    StateController::ResetForTests();
    test::TemporaryDataFolder folder;
    World world;
    RegisterGameContent();
    EXPECT_TRUE(Content::Instance().LoadEmbedded().Ok());
    Random::InitState(5);
    auto record = std::make_shared<GameData>();
    record->IsWagonChosen = true;
    for (const WagonType type : {WagonType::Turret, WagonType::Pusher, WagonType::Mace, WagonType::Shotgun,
                                 WagonType::Freezer, WagonType::Booster}) {
        record->WagonTypes.push_back(type);
        record->WagonLevels.push_back(1);
    }
    LocalStorage::SetGameData(record);
    world.LoadScene(1);
    world.Frame(1.0 / 60);
    Physics::SkipUnheardContacts(skipUnheard);
    SceneController& level = *SceneController::Instance();
    level.TrainController()->ToggleGodMode();

    const Borders arena = level.TrainController()->borders->Borders();
    SystemRandom spots(9);
    for (int i = 0; i < kEnemies; ++i) {
        const float x = arena.Left + static_cast<float>(spots.NextDouble()) * (arena.Right - arena.Left);
        const float z = arena.Down + static_cast<float>(spots.NextDouble()) * (arena.Up - arena.Down);
        level.PoolManager()->PoolEnemy(i % 2 ? EnemyType::Kokka : EnemyType::Infusoria, {x, 0, z}, 0.5f, false);
    }

    ContactRun run;
    const int enemyLayer = Physics::NameToLayer("Enemy");
    const auto key = Physics::Current().delivered.Add([&run, enemyLayer](const ContactMessenger::Delivered& call) {
        ++run.calls;
        const ContactHearing hearing = call.listener.Hearing();
        if (!(hearing.phases & call.phase) || !(hearing.layers & LayerBit(call.other.gameObject().Layer()))) return;
        if (call.self.gameObject().Layer() == enemyLayer && call.other.gameObject().Layer() == enemyLayer)
            ++run.recruitedBites;
        run.heard.push_back(std::to_string(Time::FixedStepCount()) + " " + std::to_string(call.phase) + " " +
                            Where(call.self) + " " + Where(call.other));
    });
    // Nothing in the shipped train recruits yet, so the run recruits a few germs in the crowd, most of
    // them while they touch others.
    for (int second = 0; second < kSeconds; ++second) {
        const std::vector<Enemy*>& living = level.PoolManager()->LivingEnemies();
        for (std::size_t i = second; i < living.size(); i += 7) living[i]->Recruit(0.6f, 5, Color::White());
        world.RunFor(1);
    }
    Physics::Current().delivered.Remove(key);
    // Within one step the pairs come in the order of the pair cache, which skipping changes; what a
    // listener is told, when, and where both sides were, must not change. Each entry names its step.
    std::sort(run.heard.begin(), run.heard.end());
    LocalStorage::ResetForTests();
    StateController::ResetForTests();
    return run;
}

TEST(UnheardContactsTest, SkippingUnheardPairsChangesNothingAListenerActsOn) {
    const ContactRun everything = PlayLevel(false);
    const ContactRun heard = PlayLevel(true);
    ASSERT_GT(everything.recruitedBites, 0) << "no recruited germ touched another; the run proves little";
    EXPECT_EQ(heard.calls, static_cast<int>(heard.heard.size()));
    EXPECT_LT(heard.calls, everything.calls);
    ASSERT_EQ(heard.heard.size(), everything.heard.size());
    for (std::size_t i = 0; i < heard.heard.size(); ++i) ASSERT_EQ(heard.heard[i], everything.heard[i]) << "call " << i;
}

}  // namespace
}  // namespace petri

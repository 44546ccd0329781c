/*
 * Drives a damage zone against fake enemies and checks where it hits, when it hits and with what
 * value. A small owner component calls the zone's check on world frames; the zone then hands the
 * fake a position test, and the fake records which positions passed. The fixture shares the world
 * and the fake between the helpers, and the global game state is reset around each test. A zone
 * must be given its targets before its first check, and timed hits come while the state is Game.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/StateController.h"
#include "game/enemies/DamageEnemyZoneManager.h"

namespace petri {
namespace {

// Living enemies reduced to positions; records each hit as the damage dealt to every enemy tested in.
class FakeEnemies : public DamageEnemyZoneManager::Targets {
public:
    std::vector<Vec3> positions;
    struct Hit {
        bool percentage;
        float value;
        std::vector<Vec3> hit;
    };
    std::vector<Hit> hits;

    void DealDamageToEnemies(const DamageEnemyZoneManager::ZoneTest& test, float damage) override {
        Record(test, false, damage);
    }
    void DealPercentageDamageToEnemies(const DamageEnemyZoneManager::ZoneTest& test, float fraction) override {
        Record(test, true, fraction);
    }

private:
    void Record(const DamageEnemyZoneManager::ZoneTest& test, bool percentage, float value) {
        Hit h{percentage, value, {}};
        // Walks backwards, so the recorded order is last enemy first; the expected lists rely on
        // that order.
        for (auto it = positions.rbegin(); it != positions.rend(); ++it)
            if (test(*it, 0)) h.hit.push_back(*it);
        // Recorded even when no enemy was in the zone, which lets the timing tests run with no
        // positions at all.
        hits.push_back(h);
    }
};

// The zone's owner: checks the zone once per frame.
class ZoneOwner : public Component {
public:
    // The pointer is not owned; the zone sits on the same object as this component.
    explicit ZoneOwner(DamageEnemyZoneManager* zone) : _zone(zone) {}
    void Update() override { _zone->CheckDamageZone(); }

private:
    DamageEnemyZoneManager* _zone;
};

class BordersDamageZoneTest : public ::testing::Test {
protected:
    BordersDamageZoneTest() { StateController::ResetForTests(); }
    ~BordersDamageZoneTest() override { StateController::ResetForTests(); }

    DamageEnemyZoneManager& MakeZone(bool percentage = false, float value = 1, float interval = 1) {
        auto& go = GameObject::Create("zone");
        auto& zone = go.AddComponent<DamageEnemyZoneManager>(50.0f, percentage, value, interval);
        // Init comes before the owner is added, so the targets are in place by the first check.
        zone.Init(enemies);
        go.AddComponent<ZoneOwner>(&zone);
        return zone;
    }

    // Frame numbers (from 1) on which a hit came.
    std::vector<int> HitFrames(int frames, double frameSeconds) {
        std::vector<int> at;
        for (int frame = 1; frame <= frames; ++frame) {
            // Compares counts, so several hits within one frame would still give one entry; a test
            // that cares also checks hits.size().
            const auto before = enemies.hits.size();
            world.Frame(frameSeconds);
            if (enemies.hits.size() > before) at.push_back(frame);
        }
        return at;
    }

    World world;
    FakeEnemies enemies;
};

TEST_F(BordersDamageZoneTest, TheDamageZoneIsOutsideTheSafeSquare) {
    const DamageEnemyZoneManager zone;
    struct Case {
        Vec3 position;
        float offset;
        bool inZone;
    };
    // The default square reaches 50 from the origin and its edge is safe. The offset widens the
    // safe square: -51 with offset 2 is inside 52, while 49 with offset -2 is beyond 48. Height
    // plays no part.
    const std::vector<Case> table = {
        {{0, 0, 0}, 0, false},      {{50, 0, -50}, 0, false}, {{50.1f, 0, 0}, 0, true}, {{0, 0, -50.1f}, 0, true},
        {{-51, 9, 0}, 0, true},     {{-51, 0, 0}, 2, false},  {{0, 0, 49}, -2, true},  {{1000, 0, 1000}, 0, true},
    };
    for (const Case& c : table)
        EXPECT_EQ(zone.InDamageZone(c.position, c.offset), c.inZone)
            << c.position.x << "," << c.position.z << " offset " << c.offset;
}

TEST_F(BordersDamageZoneTest, HitsComeOnTheFirstFrameInGameThenEveryInterval) {
    MakeZone();
    StateController::Instance().SetState(GameState::Game);
    // The first hit leaves a quarter second of overrun, which the next wait absorbs.
    EXPECT_EQ(HitFrames(12, 0.25), (std::vector<int>{1, 4, 8, 12}));
}

TEST_F(BordersDamageZoneTest, OutsideGameTheCountdownHolds) {
    MakeZone();
    auto& states = StateController::Instance();
    states.SetState(GameState::Game);
    // The first frame leaves 0.75 s on the countdown and the second 0.5 s. Twenty frames outside
    // Game take nothing off, so the next hit needs two more frames of 0.25 s.
    EXPECT_EQ(HitFrames(2, 0.25), (std::vector<int>{1}));  // 0.5 s left
    states.SetState(GameState::WaveCompleted);
    EXPECT_TRUE(HitFrames(20, 0.25).empty());
    states.SetState(GameState::Game);
    EXPECT_EQ(HitFrames(3, 0.25), (std::vector<int>{2}));
}

TEST_F(BordersDamageZoneTest, ALongFrameCarriesItsOverrunButHitsOncePerCheck) {
    MakeZone(false, 1, 0.1f);
    StateController::Instance().SetState(GameState::Game);
    // 0.25 s frames against a 0.1 s interval: the countdown falls behind and every check hits.
    EXPECT_EQ(HitFrames(4, 0.25), (std::vector<int>{1, 2, 3, 4}));
    // HitFrames cannot tell one hit from several in a frame, so the total shows that a late
    // countdown is not caught up with extra hits.
    EXPECT_EQ(enemies.hits.size(), 4u);
}

TEST_F(BordersDamageZoneTest, EachModeHitsEveryEnemyOutsideTheSquareWithItsValue) {
    enemies.positions = {{0, 0, 0}, {60, 0, 0}, {0, 0, -70}, {49, 0, 49}};
    for (bool percentage : {false, true}) {
        enemies.hits.clear();
        auto& zone = MakeZone(percentage, 0.25f);
        StateController::Instance().SetState(GameState::Game);
        // Called directly, without a frame: a new zone is due at once, so one check gives one hit.
        zone.CheckDamageZone();
        ASSERT_EQ(enemies.hits.size(), 1u);
        EXPECT_EQ(enemies.hits[0].percentage, percentage);
        EXPECT_EQ(enemies.hits[0].value, 0.25f);
        // Walked from the last living enemy to the first.
        EXPECT_EQ(enemies.hits[0].hit, (std::vector<Vec3>{{0, 0, -70}, {60, 0, 0}}));
        world.Destroy(zone.gameObject());
        // Runs a frame for the destruction to take effect before the next mode makes its own zone;
        // whatever that frame records is cleared below.
        world.Frame(0.02);
        enemies.hits.clear();
    }
}

}  // namespace
}  // namespace petri

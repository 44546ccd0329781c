/*
 * Runs a weapon through simulated time and checks when it fires, where it aims and how a salvo
 * ends. RecordingWeapon stands in for a real gun: the base class decides when to look and shoot,
 * and the overrides only note the call. SalvoGun mounts one on the rig with a chosen list of
 * delays. The tests then advance the World by steps of 0.02 s and read the notes, so the time
 * bounds leave room for whole steps.
 */
#include "game/modules/Weapon.h"

#include <gtest/gtest.h>

#include "engine/scene/Time.h"
#include "tests/engine/core/MathAssert.h"
#include "tests/game/modules/ModuleRig.h"

namespace petri {
namespace {

using test::ModuleRig;
using test::Near;
using test::SetField;

// Notes every shot: when, where to, with which delay and at which target.
class RecordingWeapon : public FieldComponent<RecordingWeapon, Weapon> {
public:
    struct Shot {
        float time;
        Vec3 position;
        float delay;
        Enemy* target;
    };
    template <class V>
    void Fields(V& v) {
        Weapon::Fields(v);
    }
    void LookOnTarget(Enemy* enemy) override { lookedAt = enemy; }
    // The target is read at the moment of the shot, so a shot fired after the enemy died is noted
    // with null.
    void Shoot(Vec3 shootPos, float reloadTime) override {
        shots.push_back({Time::Seconds(), shootPos, reloadTime, _lastEnemy.Get()});
    }
    std::vector<Shot> shots;
    Enemy* lookedAt = nullptr;
};

RecordingWeapon& SalvoGun(ModuleRig& rig, std::vector<float> delays) {
    auto& weapon = rig.Carry<RecordingWeapon>();
    SetField(weapon, "_shootsDelay", std::move(delays));
    return weapon;
}

// Each shot of a salvo follows the one before by its delay, to the physics step.
void ExpectSpacing(const std::vector<RecordingWeapon::Shot>& shots, std::size_t from, std::size_t to, float delay) {
    // Both ends are included: from 0 to 2 checks two gaps. The caller must first assert that the
    // list reaches index to. With a delay of 0.1 a gap may be 0.1 to 0.12, since a shot waits for
    // the next step; 1e-4 absorbs float rounding.
    for (std::size_t i = from + 1; i <= to; ++i) {
        const float spacing = shots[i].time - shots[i - 1].time;
        EXPECT_GE(spacing, delay - 1e-4f) << i;
        EXPECT_LE(spacing, delay + 0.02f + 1e-4f) << i;
    }
}

TEST(WeaponTest, ASalvoFiresItsShotsAtTheirDelaysThenReloadsFromTheLast) {
    World world;
    ModuleRig rig;
    Enemy& enemy = rig.Spawn({0, 0, 5});
    auto& weapon = SalvoGun(rig, {0.1f, 0.1f, 0.1f});
    // With the 3 s reload the shots fall near 3.0, 3.1, 3.2 and then 6.2, 6.3, 6.4, so two salvos
    // fit and a third is far off.
    world.RunFor(6.6, 0.02);
    const auto& shots = weapon.shots;
    ASSERT_EQ(shots.size(), 6u);
    EXPECT_GT(shots[0].time, 3.0f);
    EXPECT_LE(shots[0].time, 3.0f + 0.12f);
    ExpectSpacing(shots, 0, 2, 0.1f);
    ExpectSpacing(shots, 3, 5, 0.1f);
    // A reload counted from the first shot of the salvo would leave a gap of only about 2.8 here.
    const float reload = shots[3].time - shots[2].time;
    EXPECT_GT(reload, 3.0f - 1e-4f);
    EXPECT_LE(reload, 3.0f + 0.02f + 1e-4f);
    for (const auto& shot : shots) {
        EXPECT_EQ(shot.delay, 0.1f);
        EXPECT_EQ(shot.target, &enemy);
        EXPECT_TRUE(Near(shot.position, {0, 0, 5}));
    }
}

TEST(WeaponTest, WithoutDelaysEachShotIsASalvoAndGetsTheReloadTime) {
    World world;
    ModuleRig rig;
    rig.Spawn({0, 0, 5});
    auto& weapon = SalvoGun(rig, {});
    SetField(weapon, "_reloadTime", 1.0f);
    // Shots come near 1, 2 and 3 s; the fourth would be due at about 4 s.
    world.RunFor(3.5, 0.02);
    ASSERT_EQ(weapon.shots.size(), 3u);
    ExpectSpacing(weapon.shots, 0, 2, 1.0f);
    EXPECT_EQ(weapon.shots[0].delay, 1.0f);
}

TEST(WeaponTest, ASalvoGoesOnToTheLastAimPointAfterItsTargetDied) {
    World world;
    ModuleRig rig;
    Enemy& enemy = rig.Spawn({0, 0, 5});
    rig.Spawn({0, 0, 100});  // out of reach, keeps the living list from running empty
    auto& weapon = SalvoGun(rig, {0.1f, 0.1f, 0.1f});
    while (weapon.shots.empty()) world.RunFrames(1, 0.02);
    enemy.TakeDamage(1000);
    ASSERT_FALSE(enemy.gameObject().ActiveSelf());
    // Long enough for the two shots left at 0.1 s apart, too short for another reload.
    world.RunFor(0.5, 0.02);
    ASSERT_EQ(weapon.shots.size(), 3u);
    EXPECT_EQ(weapon.shots[2].target, nullptr);
    EXPECT_TRUE(Near(weapon.shots[2].position, {0, 0, 5}));
    EXPECT_EQ(weapon.ShootCount(), 0);
    // Longer than the 3 s reload, so a target within reach would have drawn a new salvo.
    world.RunFor(4.0, 0.02);
    EXPECT_EQ(weapon.shots.size(), 3u);  // no new salvo without a target
}

TEST(WeaponTest, ASalvoWaitsOutOtherStatesAndResumesWhereItStopped) {
    World world;
    ModuleRig rig;
    rig.Spawn({0, 0, 5});
    auto& weapon = SalvoGun(rig, {0.1f, 0.1f, 0.1f});
    while (weapon.shots.empty()) world.RunFrames(1, 0.02);
    weapon.ChangeState(GameState::WaveCompleted);
    // Ten delays pass in the other state without a shot, and the count keeps the salvo's place.
    world.RunFor(1.0, 0.02);
    EXPECT_EQ(weapon.shots.size(), 1u);
    EXPECT_EQ(weapon.ShootCount(), 1);
    weapon.ChangeState(GameState::Game);
    // One frame is enough: the second shot does not wait out a fresh delay after the return.
    world.RunFrames(1, 0.02);
    EXPECT_EQ(weapon.shots.size(), 2u);
    world.RunFor(0.2, 0.02);
    EXPECT_EQ(weapon.shots.size(), 3u);
    EXPECT_EQ(weapon.ShootCount(), 0);
}

TEST(WeaponTest, NoSalvoStartsBeforeATargetWasSeenOrBeyondTheShootingDistance) {
    World world;
    ModuleRig rig;
    Enemy& enemy = rig.Spawn({0, 0, 60});
    auto& weapon = SalvoGun(rig, {});
    EXPECT_TRUE(Near(weapon.ShootPos(), {0, 0, 1000}));
    world.RunFor(4.0, 0.02);
    EXPECT_EQ(weapon.lookedAt, &enemy);  // aimed within 70, but not closer than 50
    EXPECT_TRUE(Near(weapon.ShootPos(), {0, 0, 60}));
    EXPECT_TRUE(weapon.shots.empty());
    // The reload ran out during the 4 s, so coming within 50 is all that was lacking and two
    // frames suffice.
    enemy.transform().SetPosition({0, 0, 40});
    world.RunFrames(2, 0.02);
    EXPECT_EQ(weapon.shots.size(), 1u);
}

TEST(WeaponTest, AnEmptyLivingListLeavesTheAimAsItWas) {
    World world;
    ModuleRig rig;
    auto& weapon = SalvoGun(rig, {});
    world.RunFor(4.0, 0.02);
    EXPECT_TRUE(weapon.shots.empty());
    EXPECT_EQ(weapon.lookedAt, nullptr);
    EXPECT_TRUE(Near(weapon.ShootPos(), {0, 0, 1000}));
}

}  // namespace
}  // namespace petri

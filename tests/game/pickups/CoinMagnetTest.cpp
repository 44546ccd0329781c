/*
 * Checks which coins the holder hands to the magnet and how fast the magnet pulls them. Coins lie
 * in the holder's list until the magnet takes them into its own movable list; from then on it
 * moves them frame by frame. The game state sets the pull: none before the first wave, the plain
 * power during a wave, ten times the power and unlimited range at its end.
 */
#include "game/pickups/CoinMagnet.h"

#include <gtest/gtest.h>

#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "tests/game/pickups/PickupsRig.h"

namespace petri {
namespace {

using test::PickupsRig;
using test::SetField;

constexpr float kRange = 3.0f;
constexpr float kPower = 5.0f;

CoinMagnet& MakeMagnet(PickupsRig& rig) {
    GameObject& go = GameObject::Create("Train");
    // The object stays inactive until range, power and holder are set, so that the magnet does not
    // become active with unset values.
    go.SetActive(false);
    CoinMagnet& magnet = go.AddComponent<CoinMagnet>();
    SetField(magnet, "_range", kRange);
    SetField(magnet, "_magnetPower", kPower);
    magnet.holder = rig.holder;
    go.SetActive(true);
    return magnet;
}

TEST(CoinHolderTest, ClosestListTakesCoinsWithinTheRadiusInOrder) {
    World world;
    PickupsRig rig;
    Coin& far = rig.MakeCoin({0, 0, 5});
    Coin& edge = rig.MakeCoin({0, 3, 0});
    Coin& near = rig.MakeCoin({1, 0, 0});
    // The radius includes its edge, and the result keeps the order in which the coins were made,
    // not their distance: the coin at 3 comes before the one at 1. Taken coins leave the holder,
    // so a second call cannot hand them out again.
    EXPECT_EQ(rig.holder->GetClosestList(Vec3::Zero(), 3.0f), (std::vector<Coin*>{&edge, &near}));
    EXPECT_EQ(rig.holder->Coins(), std::vector<Coin*>{&far});
    EXPECT_EQ(rig.holder->GetAll(), std::vector<Coin*>{&far});
    EXPECT_TRUE(rig.holder->Coins().empty());
}

TEST(CoinMagnetTest, PullsCoinsFromItsRangeOnlyOnceAWaveHasStarted) {
    World world;
    PickupsRig rig;
    CoinMagnet& magnet = MakeMagnet(rig);
    Coin& edge = rig.MakeCoin({kRange, 0, 0});
    // Just outside the range, to show that the limit is sharp.
    Coin& beyond = rig.MakeCoin({0, 0, kRange + 0.01f});
    world.RunFrames(1);
    ASSERT_EQ(magnet.movable.size(), 1u);
    EXPECT_EQ(magnet.movable[0].Get(), &edge);
    EXPECT_EQ(edge.transform().Position(), (Vec3{kRange, 0, 0}));  // no power before the first wave

    StateController::Instance().SetState(GameState::StartWave);
    world.RunFrames(1);
    // One fixed step at power 5: a step of 0.02 s would move the coin by 0.1.
    EXPECT_FLOAT_EQ(edge.transform().Position().x, kRange - kPower * Time::FixedDeltaTime());
    EXPECT_EQ(beyond.transform().Position(), (Vec3{0, 0, kRange + 0.01f}));
    EXPECT_EQ(rig.holder->Coins(), std::vector<Coin*>{&beyond});
}

TEST(CoinMagnetTest, AtTheWaveEndEveryCoinComesTenTimesFasterButAtMostOneUnitAFrame) {
    World world;
    PickupsRig rig;
    CoinMagnet& magnet = MakeMagnet(rig);
    SetField(magnet, "_magnetPower", 60.0f);  // 10 x 60 x 0.02 = 12 units a frame before the limit
    world.RunFrames(1);
    // Far outside the range of 3, so it can move only once the magnet takes all coins.
    Coin& slow = rig.MakeCoin({0, 0, 20});
    StateController::Instance().SetState(GameState::StartWave);
    world.RunFrames(1);
    EXPECT_EQ(slow.transform().Position(), (Vec3{0, 0, 20}));

    StateController::Instance().SetState(GameState::WaveCompleted);
    EXPECT_TRUE(magnet.getAll);
    EXPECT_FLOAT_EQ(magnet.power, 600.0f);
    world.RunFrames(1);
    // The limit of one unit applies, not the 12 units that the power alone would give.
    EXPECT_FLOAT_EQ(slow.transform().Position().z, 19.0f);
    Coin& late = rig.MakeCoin({0, 0, -30});  // dropped after the wave's end
    world.RunFrames(1);
    EXPECT_FLOAT_EQ(slow.transform().Position().z, 18.0f);
    EXPECT_FLOAT_EQ(late.transform().Position().z, -29.0f);

    StateController::Instance().SetState(GameState::StartWave);
    EXPECT_FALSE(magnet.getAll);
    EXPECT_FLOAT_EQ(magnet.power, 60.0f);
}

TEST(CoinMagnetTest, ACollectedCoinLeavesThePullList) {
    World world;
    PickupsRig rig;
    CoinMagnet& magnet = MakeMagnet(rig);
    Coin& coin = rig.MakeCoin({1, 0, 0});
    world.RunFrames(1);
    ASSERT_EQ(magnet.movable.size(), 1u);
    // The collection goes past the magnet, which still lists the coin; its next frame has to drop
    // the entry.
    coin.OnTriggerEnter(*rig.carCollider);
    world.RunFrames(1);
    EXPECT_TRUE(magnet.movable.empty());
    EXPECT_EQ(rig.data->Money(), 1);
}

}  // namespace
}  // namespace petri

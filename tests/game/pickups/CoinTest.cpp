/*
 * Follows a coin from registration with the holder to its return: the touch of a car credits it,
 * raises a text and takes it out of the holder's list. The trigger is called directly with the
 * rig's car collider, so most tests need no physics step. The rest cover the upper limit of the
 * counts, reuse of the same coin object and the timer that removes a coin nobody took.
 */
#include "game/pickups/Coin.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "game/data/Counter.h"
#include "tests/game/pickups/PickupsRig.h"

namespace petri {
namespace {

using test::PickupsRig;
using test::SetField;

struct ShownText {
    std::string text;
    Vec3 position;
};

TEST(CoinTest, TouchingCarsCreditTheCoinOnceAndRaiseItsText) {
    World world;
    PickupsRig rig;
    rig.data->SetMoney(10);
    LocalStorage::SetLocalMoney(2);
    std::vector<int> announced;
    // Added after SetMoney, so the starting 10 is not noted and a single entry of 15 proves one
    // credit.
    rig.data->OnCoinChanged.Add([&announced](int money) { announced.push_back(money); });
    std::vector<ShownText> shown;
    rig.holder->onShowText.Add([&shown](const std::string& text, Vec3 at) { shown.push_back({text, at}); });
    Coin& coin = rig.MakeCoin({1, 0, 2}, [](Coin& c) { SetField(c, "_coinCount", 5); });

    coin.OnTriggerEnter(*rig.carCollider);
    coin.OnTriggerEnter(*rig.carCollider);  // a second car in the same step

    EXPECT_EQ(rig.data->Money(), 15);
    // The stored count grows by the same 5, from its own start of 2, and does not copy the total
    // of 15.
    EXPECT_EQ(LocalStorage::LocalMoney(), 7);
    EXPECT_EQ(announced, std::vector<int>{15});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "<#CE9600>+5</color><sprite name=\"coin\" tint=1>");
    EXPECT_EQ(shown[0].position, (Vec3{1, 0, 2}));
    EXPECT_FALSE(coin.gameObject().ActiveSelf());
    EXPECT_TRUE(rig.holder->Coins().empty());
}

TEST(CoinTest, ACoinAtTheTopOfTheCountsLeavesThemThereInsteadOfOverflowing) {
    World world;
    PickupsRig rig;
    // Two below the top, a coin of 5 would pass it by three; the second count is already at the
    // top and must not wrap round.
    rig.data->SetMoney(Counter::kMax - 2);
    LocalStorage::SetLocalMoney(Counter::kMax);
    Coin& coin = rig.MakeCoin({0, 0, 0}, [](Coin& c) { SetField(c, "_coinCount", 5); });
    coin.OnTriggerEnter(*rig.carCollider);
    EXPECT_EQ(rig.data->Money(), Counter::kMax);
    EXPECT_EQ(LocalStorage::LocalMoney(), Counter::kMax);
}

TEST(CoinTest, OnlyCarsCollect) {
    World world;
    PickupsRig rig;
    Coin& coin = rig.MakeCoin();
    auto& rock = GameObject::Create("Rock").AddComponent<BoxCollider>();
    coin.OnTriggerEnter(rock);
    EXPECT_EQ(rig.data->Money(), 0);
    EXPECT_TRUE(coin.gameObject().ActiveSelf());
}

TEST(CoinTest, AReusedCoinRegistersOnceAndStartsUpright) {
    World world;
    PickupsRig rig;
    Coin& coin = rig.MakeCoin({0, 0, 0}, [](Coin& c) { SetField(c, "_rotateSpeed", 90.0f); });
    world.RunFrames(10);
    EXPECT_NE(coin.transform().LocalRotation(), Quat::Identity());
    coin.OnTriggerEnter(*rig.carCollider);
    // The touch flag and the rotation are cleared as the coin goes back; a flag left set would
    // make the reused coin refuse the next car.
    EXPECT_FALSE(coin.IsTriggered());
    EXPECT_EQ(coin.transform().LocalRotation(), Quat::Identity());

    // On, off and on again: the coin has to leave the holder when switched off, or it would be
    // listed twice.
    coin.gameObject().SetActive(true);
    coin.gameObject().SetActive(false);
    coin.gameObject().SetActive(true);
    ASSERT_EQ(rig.holder->Coins().size(), 1u);
    EXPECT_EQ(rig.holder->Coins()[0], &coin);
}

TEST(CoinTest, ATimedCoinBlinksInItsLastThirdThenGoesBack) {
    World world;
    PickupsRig rig;
    GameObject* model = nullptr;
    Coin& coin = rig.MakeCoin({0, 0, 0}, [&model](Coin& c) {
        model = &GameObject::Create("Model", &c.transform());
        SetField(c, "_model", Ref<GameObject>(model));
        SetField(c, "_coinAction", Coin::CoinAction::RemoveWithTimer);
        SetField(c, "_timeToFade", 10.0f);
    });
    // The last third of 10 s begins at about 6.67 s, but the model is still shown at 6.9 s.
    world.RunFor(6.9);
    EXPECT_TRUE(model->ActiveSelf());
    world.RunFor(0.3);  // 7.2 s: the first blink
    EXPECT_FALSE(model->ActiveSelf());
    EXPECT_TRUE(coin.gameObject().ActiveSelf());
    world.RunFor(2.9);  // past 10 s
    EXPECT_FALSE(coin.gameObject().ActiveSelf());
    // The coin may have gone back in the dark half of a blink, so the model is switched on again
    // for its next use.
    EXPECT_TRUE(model->ActiveSelf());
}

TEST(CoinTest, ACoinStaysWhenTheNextWaveStarts) {
    World world;
    PickupsRig rig;
    Coin& coin = rig.MakeCoin();
    StateController::Instance().SetState(GameState::Game);
    EXPECT_TRUE(coin.gameObject().ActiveSelf());
}

}  // namespace
}  // namespace petri

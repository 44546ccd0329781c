/*
 * Tests the upgrade cards in the menu: price and affordability, purchases, the maxed state, the
 * divided bar and the free level from an advertisement. The rig takes the stored level and the
 * money, and after Start the tests click a card's button and compare the card, its texts and the
 * record. The record is the shared result, since it receives both the remaining money and the
 * level reached.
 */
#include "game/menu/UpgradeCard.h"

#include <gtest/gtest.h>

#include "game/menu/MenuRig.h"
#include "support/CaseName.h"

namespace petri {
namespace {

using test::MenuRig;

struct PriceCase {
    const char* name;
    int money;
    bool purchasable;
};

class UpgradeCardPriceTest : public ::testing::TestWithParam<PriceCase> {};

// Ram's armour costs 100 for its first level.
TEST_P(UpgradeCardPriceTest, ACardIsPurchasableFromExactlyItsPrice) {
    MenuRig rig(10, GetParam().money);
    rig.Start();
    UpgradeCard& card = rig.Card(UpgradeType::Armor);
    EXPECT_EQ(card.CurrentPrice(), 100);
    // Button and price colour depend on the same comparison, so both are checked: white and
    // clickable when the money suffices, red and blocked otherwise.
    EXPECT_EQ(rig.CardButton(UpgradeType::Armor).Interactable(), GetParam().purchasable);
    const Color expected = GetParam().purchasable ? Color::White() : Color::Red();
    EXPECT_EQ(rig.CardText(UpgradeType::Armor, "Price").color(), expected);
    EXPECT_EQ(rig.CardText(UpgradeType::Armor, "Price").text(), "<sprite name=\"coin\">100");
}

// The two amounts sit on either side of the price of 100, which pins down that having exactly
// enough is sufficient.
INSTANTIATE_TEST_SUITE_P(Money, UpgradeCardPriceTest,
                         ::testing::Values(PriceCase{"Exact", 100, true}, PriceCase{"OneShort", 99, false}),
                         test::CaseName());

TEST(UpgradeCardTest, APurchaseChargesThePriceAndStoresTheLevel) {
    MenuRig rig(10, 350);
    rig.Start();
    rig.Click(rig.CardButton(UpgradeType::Armor));
    EXPECT_EQ(rig.Record().Money(), 250);
    EXPECT_EQ(rig.Card(UpgradeType::Armor).CurrentLevel(), 1);
    // Levels are stored per locomotive and then per upgrade type, so the purchase must land under
    // Ram, the locomotive selected on start.
    EXPECT_EQ(rig.Record().UpgradeLevels->Get(LocomotiveType::Ram)->Get(UpgradeType::Armor), 1);
    EXPECT_EQ(rig.CardText(UpgradeType::Armor, "Level").text(), "1");
    // Armor has three levels, so one purchase fills a third of the bar.
    EXPECT_NEAR(rig.Fill(UpgradeType::Armor).FillAmount(), 1.0f / 3.0f, 1e-5f);
    EXPECT_EQ(rig.CardText(UpgradeType::Armor, "Price").text(), "<sprite name=\"coin\">200");
    // The second level (200) is affordable with 250, the third (300) then not.
    rig.Click(rig.CardButton(UpgradeType::Armor));
    EXPECT_EQ(rig.Record().Money(), 50);
    EXPECT_FALSE(rig.CardButton(UpgradeType::Armor).Interactable());
}

TEST(UpgradeCardTest, AMaxedCardShowsItsLabelAndAFullBar) {
    MenuRig rig(10, 1000);
    rig.Start();
    rig.Click(rig.CardButton(UpgradeType::Speed));
    // Speed has two levels, so this click reaches the maximum. The pair costs 400 in total, which
    // leaves 600 of the 1000.
    rig.Click(rig.CardButton(UpgradeType::Speed));
    UpgradeCard& card = rig.Card(UpgradeType::Speed);
    EXPECT_TRUE(card.isMaxed());
    // With no next level to buy, the price becomes a fixed marker value instead of an amount, and
    // the price text gives way to the Max label.
    EXPECT_EQ(card.CurrentPrice(), UpgradeCard::kMaxedPrice);
    EXPECT_EQ(rig.Record().Money(), 600);
    EXPECT_TRUE(rig.CardText(UpgradeType::Speed, "Max").gameObject().ActiveSelf());
    EXPECT_FALSE(rig.CardText(UpgradeType::Speed, "Price").gameObject().ActiveSelf());
    EXPECT_FALSE(card.transform().Find("Bar")->gameObject().ActiveSelf());
    EXPECT_FALSE(rig.CardButton(UpgradeType::Speed).Interactable());
    EXPECT_FLOAT_EQ(rig.Fill(UpgradeType::Speed).FillAmount(), 1.0f);
}

TEST(UpgradeCardTest, TheBarIsSplitIntoOneSegmentPerLevel) {
    MenuRig rig(10);
    rig.Start();
    // RamDamage has four levels on a 240-wide bar.
    const auto& dividers = rig.Card(UpgradeType::RamDamage).Dividers();
    // Four segments need only the three inner borders, at 60, 120 and 180; the ends of the bar
    // have none.
    ASSERT_EQ(dividers.size(), 3u);
    for (std::size_t i = 0; i < dividers.size(); ++i)
        EXPECT_NEAR(test::RectOf(*dividers[i]).AnchoredPosition().x, 60.0f * static_cast<float>(i + 1), 1e-3f);
}

TEST(UpgradeCardTest, TheStoredLevelIsShownAgainOnTheNextVisit) {
    MenuRig rig(10, 0);
    // The dictionary is filled before Start so that the popup finds it as if left by an earlier
    // visit. Start then has to keep Ram's map and add the other locomotives, giving a count of 3.
    rig.Record().UpgradeLevels.emplace(10, 3, LocomotiveType::Ram, std::shared_ptr<UpgradeLevelMap>{});
    auto ram = std::make_shared<UpgradeLevelMap>(10, 3, UpgradeType::Armor, 0);
    ram->Add(UpgradeType::RamDamage, 2);
    rig.Record().UpgradeLevels->Add(LocomotiveType::Ram, ram);
    rig.Start();
    EXPECT_EQ(rig.Card(UpgradeType::RamDamage).CurrentLevel(), 2);
    EXPECT_EQ(rig.Card(UpgradeType::RamDamage).CurrentPrice(), 320);
    EXPECT_EQ(rig.Record().UpgradeLevels->Count(), 3);
}

TEST(UpgradeCardTest, AFreeLevelFromAnAdvertisementThenChargesTheNextPrice) {
    MenuRig rig(10, 400);
    rig.Start();
    UpgradeCard& card = rig.Card(UpgradeType::RamDamage);
    // Switched on by hand, because with 400 the card is affordable and so would not be offered an
    // advertisement.
    card.SetAdOverlay(true);
    int requests = 0;
    card.onShowAd.Add([&requests](UpgradeCard*) { ++requests; });
    // The reward invoked afterwards names no card, so this click is what ties it to RamDamage.
    rig.Click(*rig.AdOverlay(UpgradeType::RamDamage).GetComponent<Button>());
    EXPECT_EQ(requests, 1);
    rig.popup->onAdReward.Invoke();  // the menu's answer to an earned reward
    EXPECT_TRUE(rig.popup->IsAdUpgradeReceived());
    EXPECT_EQ(card.CurrentLevel(), 1);
    EXPECT_EQ(rig.Record().Money(), 400);
    EXPECT_FALSE(rig.AdOverlay(UpgradeType::RamDamage).ActiveSelf());

    rig.Click(rig.CardButton(UpgradeType::RamDamage));
    EXPECT_EQ(card.CurrentLevel(), 2);
    // The free level leaves the 400 untouched but still moves the price on: the second level costs
    // 220, which leaves 180.
    EXPECT_EQ(rig.Record().Money(), 180);
}

TEST(UpgradeCardTest, TheAdvertisementIsOfferedOnAnUnaffordableCardAfterACoinChange) {
    MenuRig rig(10, 130);
    rig.Start();
    // The amount stays at 130, so setting it prompts the offer without altering which cards are
    // affordable. The frames that follow give the overlay time to appear.
    rig.Record().SetMoney(130);
    rig.Frames(12);
    // Armor (100) and RamDamage (120) are affordable: only Speed (150) can be offered.
    EXPECT_FALSE(rig.AdOverlay(UpgradeType::Armor).ActiveSelf());
    EXPECT_FALSE(rig.AdOverlay(UpgradeType::RamDamage).ActiveSelf());
    EXPECT_TRUE(rig.AdOverlay(UpgradeType::Speed).ActiveSelf());
}

TEST(UpgradeCardTest, NoAdvertisementIsOfferedOnALockedLocomotive) {
    MenuRig rig(0, 0);
    rig.Start();
    rig.Key(Key::RightArrow);
    // With no money the cards would qualify as unaffordable, so it is the locked locomotive that
    // must hold the offer back.
    rig.Record().SetMoney(0);
    rig.Frames(12);
    for (UpgradeCard* card : rig.cards) EXPECT_FALSE(rig.AdOverlay(card->Type()).ActiveSelf()) << EnumName(card->Type());
}

}  // namespace
}  // namespace petri

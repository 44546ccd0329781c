/*
 * Instantiates the game's embedded popup templates on a test canvas, advances a World by hand and
 * checks which RectTransform a BotAnswers picks to tap next, or null while it has nothing to tap.
 * A popup is shown and at least one frame runs before Next is first asked, and the answer is
 * compared with parts looked up by path. State and money live in process-wide singletons, so the
 * fixture resets them around each test. The last test hands the answer to a BotPresser and watches
 * the popup's own event.
 */
#include "app/autoplay/BotAnswers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>

#include "app/autoplay/BotPresser.h"
#include "engine/assets/Content.h"
#include "engine/scene/World.h"
#include "game/GameContent.h"
#include "game/core/StateController.h"
#include "game/data/LocalStorage.h"
#include "game/ui/LevelUpPopup.h"
#include "game/ui/LosePopup.h"
#include "game/ui/LvlUpUIButton.h"
#include "game/ui/RevivePopup.h"
#include "game/ui/WinPopup.h"
#include "tests/app/autoplay/UiRig.h"

namespace petri {
namespace {

constexpr double kFrame = 1.0 / 60;

// The game's own popups on a screen-wide canvas.
class BotAnswersTest : public ::testing::Test {
protected:
    void SetUp() override {
        StateController::ResetForTests();
        LocalStorage::ResetForTests();
        LocalStorage::SetGameData(std::make_shared<GameData>());
        RegisterGameContent();
        const LoadResult result = Content::Instance().LoadEmbedded();
        ASSERT_TRUE(result.Ok()) << result.ToString();
        for (int scene : {0, 1, 2}) world.RegisterScene(scene, "scene" + std::to_string(scene), [] {});
    }
    void TearDown() override {
        StateController::ResetForTests();
        LocalStorage::ResetForTests();
    }
    template <class T>
    T& Popup(const char* name) {
        // Nothing is checked for null here, so the name must be that of a loaded template whose
        // root object carries a T.
        return *Content::Instance().FindTemplate(name).Instantiate(rig.canvas).GetComponent<T>();
    }
    static RectTransform* Part(Component& popup, const char* path) {
        // A transform of another type gives null, and a null from Find stays null through the
        // cast, so a caller that dereferences the result relies on the path being right.
        return dynamic_cast<RectTransform*>(popup.transform().Find(path));
    }

    // Declared before the rig because members are built in order: a world has to exist when the
    // rig's constructor creates its canvas object.
    World world;
    test::UiRig rig;
};

TEST_F(BotAnswersTest, TheSeedAcceptsOrDeclinesAReviveOfferAndEachOfferIsAnsweredOnce) {
    auto& revive = Popup<RevivePopup>("RevivePopup");
    RectTransform* watch = Part(revive, "Panel/Watch");
    RectTransform* back = Part(revive, "Panel/Back");
    ASSERT_TRUE(watch && back);

    std::set<bool> answers;
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        // Each seed is tried twice with a fresh bot, so equal answers show that the choice follows
        // from the seed and not from what an earlier bot did.
        std::optional<bool> accepted[2];
        for (auto& accept : accepted) {
            BotAnswers bot(seed, BotBehaviour::Steady);
            revive.Show();
            world.Frame(kFrame);
            if (RectTransform* answer = bot.Next(world)) {
                EXPECT_EQ(answer, watch);
                // The popup is still showing when the same bot is asked again, so the null comes
                // from the bot remembering that it has answered this offer.
                EXPECT_EQ(bot.Next(world), nullptr) << "accepted once";
                accept = true;
            } else {
                // Declining waits for the decline button.
                world.RunFor(2.5);
                EXPECT_EQ(bot.Next(world), back);
                accept = false;
            }
            // The next bot has to meet a newly shown offer, not one left open by this round.
            revive.Hide();
        }
        EXPECT_EQ(accepted[0], accepted[1]) << "seed " << seed;
        answers.insert(*accepted[0]);
    }
    // A set of bool holds at most two values, so a size of two means that both answers turned up
    // among the seeds.
    EXPECT_EQ(answers.size(), 2u) << "eight seeds both accept and decline";
}

TEST_F(BotAnswersTest, AnOutcomeIsLeftForTheMenu) {
    BotAnswers bot(1, BotBehaviour::Steady);
    auto& win = Popup<WinPopup>("WinPopup");
    win.Show();
    world.Frame(kFrame);
    EXPECT_EQ(bot.Next(world), Part(win, "Panel/Home"));
    // Takes the first outcome off the screen, so that the same bot can only be answering the
    // second one below.
    win.gameObject().SetActive(false);

    auto& lose = Popup<LosePopup>("LosePopup");
    lose.Show(3);
    world.Frame(kFrame);
    EXPECT_EQ(bot.Next(world), Part(lose, "Panel/Home"));
}

TEST_F(BotAnswersTest, TheShopIsAnsweredWithAUsableOfferOrSkippedOnceItOffersNothing) {
    auto& shop = Popup<LevelUpPopup>("LevelUpPopup");
    shop.gameObject().SetActive(true);
    std::vector<Button*> offers;
    for (const char* slot : {"Panel/Offers/Slot0", "Panel/Offers/Slot1", "Panel/Offers/Slot2"}) {
        offers.push_back(Part(shop, slot)->gameObject().GetComponent<LvlUpUIButton>()->Button.Get());
        // With all three buttons off the shop has no usable offer, which is the case in which the
        // bot waits and then skips.
        offers.back()->SetInteractable(false);
    }
    RectTransform* skip = Part(shop, "Panel/Skip");
    BotAnswers bot(1, BotBehaviour::Steady);
    // Twice, as between two waves: the bot never saw the shop closed in between.
    for (int appearance = 0; appearance < 2; ++appearance) {
        // The second pass repeats the whole wait: after skipping once, the bot must answer null
        // again and let the patience run out anew, not skip at once.
        world.Frame(kFrame);
        EXPECT_EQ(bot.Next(world), nullptr) << "the offers may still become usable";
        world.RunFor(BotAnswers::kShopPatience + 0.1);
        EXPECT_EQ(bot.Next(world), skip) << appearance;
    }

    // No frame runs between this change and the next question, so Next has to read the button's
    // state when asked and prefer the usable offer over skipping.
    offers[1]->SetInteractable(true);
    EXPECT_EQ(bot.Next(world), dynamic_cast<RectTransform*>(&offers[1]->transform()));
}

TEST_F(BotAnswersTest, TheIdleBotTakesTheFirstOfferAndTheSteadyOneReRollsOnceWhenNothingFits) {
    auto& shop = Popup<LevelUpPopup>("LevelUpPopup");
    shop.gameObject().SetActive(true);
    std::vector<RectTransform*> offers;
    for (const char* slot : {"Panel/Offers/Slot0", "Panel/Offers/Slot1", "Panel/Offers/Slot2"}) {
        auto* offer = Part(shop, slot)->gameObject().GetComponent<LvlUpUIButton>();
        offer->Button->SetInteractable(true);
        offer->Name->SetText("");  // a card that names no kind neither merges nor widens the train
        offers.push_back(Part(shop, slot));
    }
    // Enough to pay for a re-roll; the bot made after the money is set to 0 below checks the other
    // side.
    LocalStorage::GameData()->SetMoney(50);
    world.Frame(kFrame);

    BotAnswers idle(1, BotBehaviour::Idle);
    EXPECT_EQ(idle.Next(world), offers[0]);
    EXPECT_EQ(idle.Next(world), offers[0]) << "the idle bot never re-rolls";

    BotAnswers steady(1, BotBehaviour::Steady);
    // The first answer spends this bot's one re-roll, so the second must be a card. Which card is
    // left open, but null, skip or another re-roll would fail because none of them is in the list.
    EXPECT_EQ(steady.Next(world), Part(shop, "Panel/ReRoll"));
    RectTransform* taken = steady.Next(world);
    EXPECT_NE(std::find(offers.begin(), offers.end(), taken), offers.end()) << "one re-roll per shop, then an offer";

    LocalStorage::GameData()->SetMoney(0);
    // A new bot is needed here, since the steady one above has already used its re-roll and would
    // take an offer whatever the money.
    BotAnswers broke(1, BotBehaviour::Steady);
    taken = broke.Next(world);
    EXPECT_NE(std::find(offers.begin(), offers.end(), taken), offers.end()) << "no re-roll it cannot pay";
}

TEST_F(BotAnswersTest, AnEmptyTrainTakesAGunBeforeAnyNewKindThatFightsUpClose) {
    auto& shop = Popup<LevelUpPopup>("LevelUpPopup");
    shop.gameObject().SetActive(true);
    // The gun sits in the last slot, so a bot that simply took the first usable card would fail;
    // several seeds rule out a lucky pick.
    const std::pair<const char*, const char*> slots[] = {
        {"Panel/Offers/Slot0", "MACE"}, {"Panel/Offers/Slot1", "HEALER"}, {"Panel/Offers/Slot2", "TURRET"}};
    for (const auto& [slot, name] : slots) {
        auto* offer = Part(shop, slot)->gameObject().GetComponent<LvlUpUIButton>();
        offer->Button->SetInteractable(true);
        offer->Name->SetText(name);
    }
    world.Frame(kFrame);
    for (std::uint32_t seed = 1; seed <= 4; ++seed) {
        BotAnswers bot(seed, BotBehaviour::Steady);
        EXPECT_EQ(bot.Next(world), Part(shop, "Panel/Offers/Slot2")) << seed;
    }
}

TEST_F(BotAnswersTest, TheAnswerIsATapThatThePopupHears) {
    auto& revive = Popup<RevivePopup>("RevivePopup");
    int accepted = 0;
    revive.onShowAd.Add([&accepted] { ++accepted; });
    // Seed 1..8 hold an accepting seed; the first one that accepts is tapped through.
    for (std::uint32_t seed = 1; seed <= 8 && accepted == 0; ++seed) {
        BotAnswers bot(seed, BotBehaviour::Steady);
        BotPresser presser(1);
        revive.Show();
        world.Frame(kFrame);
        RectTransform* answer = bot.Next(world);
        // A null here means that this seed does not accept, so the loop moves on to the next one
        // without tapping.
        if (!answer) continue;
        // The tap takes two frames: the first delivers the finger going down, Step then lifts it,
        // and the second delivers the release that fires the click.
        presser.Press(*answer);
        world.Frame(kFrame);
        presser.Step();
        world.Frame(kFrame);
    }
    // The loop stops at the first acceptance, so exactly one also shows that a single tap raised
    // the event once.
    EXPECT_EQ(accepted, 1);
}

}  // namespace
}  // namespace petri

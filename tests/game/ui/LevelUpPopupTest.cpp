/*
 * Runs the level-up shop popup over a small wagon catalogue and checks its offers, prices,
 * re-roll, advertisement requests and coin listening. The fixture loads the popup template and
 * shop data from the embedded content beside its own wagon records. MakePopup builds a wagon
 * manager, instantiates the popup and calls Init; a test then sets money, level or wave on the
 * shared record and calls Show. Offers are drawn by Show and stay shut until their scale-in ends,
 * so tests that press one run the world forward first. The last tests load content without the
 * fixture to check the rule that a fighter must be available from the start.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/EngineKinds.h"
#include "engine/core/Log.h"
#include "engine/platform/Embedded.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/GameContent.h"
#include "game/ads/AdTimer.h"
#include "game/ui/LevelUiKinds.h"
#include "game/ui/LevelUpPopup.h"
#include "tests/game/ads/AdsTestSupport.h"
#include "tests/game/train/RecordsRig.h"

namespace petri {
namespace {

// A one-level wagon whose module fights or not.
ContentFile WagonTemplate(const std::string& name, bool dealsDamage) {
    // The flag is spliced in as a bare JSON true or false, and the closing text ends the fields,
    // the component, the array and the file in that order.
    return {"templates/" + name + ".json", R"({"name": ")" + name + R"(", "components": [
        {"kind": "Wagon", "fields": {"_wagonModule": ":RangedWeapon", "_maxHealth": 100}},
        {"kind": "RangedWeapon", "fields": {"_canDealDamage": )" + (dealsDamage ? "true" : "false") + "}}]}"};
}

// Turret and Healer from the first level, Mace from the third, Armor from the fourth; only the
// turret's template fights.
const char* const kShopRecords = R"([
  {"kind": "DataWagon", "name": "ShopTurret", "fields": {"WagonType": "Turret", "Prefab": "Fighter",
    "Prefabs": ["Fighter"], "Icon": "Turret", "RewardIcon": "check", "Color": "#FF0000", "UnlocksAfterLevel": 0}},
  {"kind": "DataWagon", "name": "ShopHealer", "fields": {"WagonType": "Healer", "Prefab": "Calm",
    "Prefabs": ["Calm"], "Icon": "Healer", "UnlocksAfterLevel": 0}},
  {"kind": "DataWagon", "name": "ShopMace", "fields": {"WagonType": "Mace", "Prefab": "Calm",
    "Prefabs": ["Calm"], "Icon": "Mace", "UnlocksAfterLevel": 2}},
  {"kind": "DataWagon", "name": "ShopArmor", "fields": {"WagonType": "Armor", "Prefab": "Calm",
    "Prefabs": ["Calm"], "Icon": "Armor", "UnlocksAfterLevel": 3}},
  {"kind": "WagonDatabase", "name": "ShopDb", "fields": {"DataWagons": ["ShopTurret", "ShopHealer", "ShopMace", "ShopArmor"]}},
  {"kind": "WagonShopData", "name": "NoPrices", "fields": {"WagonCostsOnStage": []}},
  {"kind": "WagonShopData", "name": "Prices", "fields": {"WagonCostsOnStage": [0, 10, 20, 35, 50, 70]}}
])";

// Copies the embedded text into a string the ContentFile owns. The path must exist, because the
// lookup result is dereferenced directly.
ContentFile Embedded(const char* path) { return {path, std::string(*embedded::Find("content", path))}; }

// The shipped popup template and prices over the records rig, with its own catalogue.
std::vector<ContentFile> ShopFiles() {
    // Kinds are registered here because this call is the argument to the rig's constructor, so it
    // finishes before the rig receives the files.
    RegisterEngineKinds();
    RegisterLevelUiKinds();
    return {WagonTemplate("Fighter", true), WagonTemplate("Calm", false), {"data/shoprecords.json", kShopRecords},
            Embedded("templates/ui/LevelUpPopup.json"), Embedded("data/shop.json")};
}

class LevelUpPopupTest : public ::testing::Test {
protected:
    // The advertisement timer outlives a single test, so it is shut down before and after each
    // one; otherwise pacing set up by one test could silence requests in the next.
    LevelUpPopupTest() : rig(ShopFiles()) {
        AdTimer::Shutdown();
        StateController::Instance().OnGameStateChanged.Add([this](GameState s) { states.push_back(s); });
    }
    ~LevelUpPopupTest() override { AdTimer::Shutdown(); }

    // A popup over a wagon manager of the given catalogue, set up as the level does.
    LevelUpPopup& MakePopup(const WagonDatabase* database = test::RecordsRig::Find<WagonDatabase>("ShopDb")) {
        // Loops over cases call this once per case, and the fixture does not destroy the earlier
        // popup, so several may exist in the world at once.
        GameObject& level = GameObject::Create("ShopLevel");
        {
            // The batch covers both adding the manager and giving it its catalogue, and it ends
            // before the popup is created. Keep the two steps inside the same scope.
            World::BuildBatch batch(world);
            // Overwritten by each call, so manager refers to the one behind the newest popup.
            manager = &level.AddComponent<WagonManager>();
            test::SetField(*manager, "_wagonDatabase", database);
        }
        LevelUpPopup& popup = *Content::Instance().FindTemplate("LevelUpPopup").Instantiate().GetComponent<LevelUpPopup>();
        // Init connects the popup to its manager and has to come before Show, which draws from
        // that manager's catalogue.
        popup.Init(*manager);
        return popup;
    }
    // The path is relative to the popup's root. Both the child and the component must exist, since
    // neither lookup is checked.
    template <class T>
    static T& Part(const LevelUpPopup& popup, const std::string& path) {
        return *popup.transform().Find(path)->gameObject().GetComponent<T>();
    }
    static LvlUpUIButton& Slot(const LevelUpPopup& popup, int i) {
        return Part<LvlUpUIButton>(popup, "Panel/Offers/Slot" + std::to_string(i));
    }
    // Slots without an offer are deactivated, not removed, so the active flag tells how many
    // offers there are. The result keeps slot order.
    static std::vector<LvlUpUIButton*> ShownSlots(const LevelUpPopup& popup) {
        std::vector<LvlUpUIButton*> shown;
        for (int i = 0; i < 3; ++i)
            if (Slot(popup, i).gameObject().ActiveSelf()) shown.push_back(&Slot(popup, i));
        return shown;
    }
    // A multiset keeps duplicates, so a kind drawn into two slots makes the comparison fail
    // instead of being folded into one.
    static std::multiset<std::string> ShownNames(const LevelUpPopup& popup) {
        std::multiset<std::string> names;
        for (const LvlUpUIButton* slot : ShownSlots(popup)) names.insert(slot->Name->text());
        return names;
    }
    // Its raycast target flag is what the tests read as whether the re-roll can be tapped.
    static Image& ReRollBackground(const LevelUpPopup& popup) { return Part<Image>(popup, "Panel/ReRoll"); }
    // Long enough for the offers to grow from half size to full size and become clickable.
    void EndScaleIn() { world.RunFor(0.5); }

    // Declared before the rig so that it is constructed first and destroyed last.
    World world;
    test::RecordsRig rig;
    WagonManager* manager = nullptr;
    std::vector<GameState> states;
};

TEST_F(LevelUpPopupTest, TheFirstShowNeverAsksForAnInterstitialLaterOnesDoWhenPacingAllows) {
    test::ScriptedProvider pacedProvider;
    // A long start timer makes pacing hold interstitials back for the whole test.
    test::SetField(pacedProvider, "GameStartTimer", 1000.0f);
    // The unpaced case must come first, because nothing inside the loop shuts the timer down
    // again.
    for (const bool paced : {false, true}) {
        SCOPED_TRACE(paced);
        if (paced) AdTimer::Initialize(pacedProvider);
        LevelUpPopup& popup = MakePopup();
        std::vector<std::string> requests;
        popup.onShowInterstitial.Add([&requests](const std::string& placement, const LevelUpPopup::Completion& done) {
            requests.push_back(placement);
            // The popup passes an empty completion, so it does not wait for the advertisement to
            // finish.
            EXPECT_FALSE(done);
        });
        // Three shows give two requests when nothing paces them, as the first is exempt, and none
        // when the timer holds them back.
        for (int i = 0; i < 3; ++i) popup.Show(false);
        EXPECT_EQ(popup.ShowCount(), 3);
        const std::vector<std::string> expected = paced ? std::vector<std::string>{} : std::vector<std::string>{"stage_up", "stage_up"};
        EXPECT_EQ(requests, expected);
    }
}

TEST_F(LevelUpPopupTest, AReRollCostsItsPriceAndTheControlIsTappableOnlyWhileAffordable) {
    struct Case {
        int money;
        bool enabledBefore;
        std::optional<int> moneyAfterReRoll;  // none: the re-roll is not tapped
        bool enabledAfter;
    };
    rig.record->LevelNum = 3;  // four kinds for three slots: a re-roll can change the offers
    // The re-roll costs 3. With 2 coins it is shut; with 3 it can be used once and then shuts at
    // 0; with 40 it leaves 37 and stays open.
    for (const Case& c : {Case{2, false, std::nullopt, false}, Case{3, true, 0, false}, Case{40, true, 37, true}}) {
        SCOPED_TRACE(c.money);
        rig.record->SetMoney(c.money);
        LevelUpPopup& popup = MakePopup();
        popup.Show(false);
        EXPECT_EQ(Part<Text>(popup, "Panel/ReRoll/Price").text(), "3");
        EXPECT_EQ(ReRollBackground(popup).RaycastTarget(), c.enabledBefore);
        EXPECT_EQ(Part<CanvasGroup>(popup, "Panel/ReRoll").Alpha() < 1, !c.enabledBefore) << "greyed when unaffordable";
        if (!c.moneyAfterReRoll) continue;
        std::vector<int> announced;
        // Added after Show and SetMoney, so the list holds just the change made by the re-roll,
        // which must be announced once.
        rig.record->OnCoinChanged.Add([&announced](int money) { announced.push_back(money); });
        Part<Button>(popup, "Panel/ReRoll").onClick.Invoke();
        EXPECT_EQ(rig.record->Money(), *c.moneyAfterReRoll);
        EXPECT_EQ(announced, std::vector<int>{*c.moneyAfterReRoll});
        EXPECT_EQ(ReRollBackground(popup).RaycastTarget(), c.enabledAfter);
        EXPECT_EQ(Part<Text>(popup, "Panel/ReRoll/Price").color().a < 1, !c.enabledAfter);
        // The listener refers to announced, which ends with this iteration, so it must go before
        // the next case sets money. Clearing also drops the popup's own listener.
        rig.record->OnCoinChanged.Clear();
    }
}

TEST_F(LevelUpPopupTest, OffersBecomeClickableAtTheEndOfTheirScaleInOnlyWhenMoneyReachesTheStagePrice) {
    struct Case {
        const char* prices;
        int wave;
        int money;
        bool clickable;
        bool reRollDuringScaleIn = false;
    };
    // CurrentWave counts from zero and indexes the price list: wave 2 reads 20, while wave 10 is
    // past the six entries and uses the last, 70. An empty list makes the offers free, so 0 coins
    // are enough.
    const Case cases[] = {
        {"Prices", 2, 20, true},  {"Prices", 2, 19, false},  // the third stage costs 20
        {"Prices", 10, 70, true}, {"Prices", 10, 69, false},  // past the list: the last price
        {"NoPrices", 3, 0, true},
        {"Prices", 2, 22, false, true},  // the re-roll leaves 19: the redrawn offers stay shut
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.prices) + " wave " + std::to_string(c.wave) + " money " + std::to_string(c.money) +
                     (c.reRollDuringScaleIn ? " re-rolled" : ""));
        rig.record->CurrentWave = c.wave;
        rig.record->SetMoney(c.money);
        LevelUpPopup& popup = MakePopup();
        // Replaced before Show, because the price is applied as the offers are drawn.
        test::SetField(popup, "shopData", test::RecordsRig::Find<WagonShopData>(c.prices));
        popup.Show(false);
        // These pointers stay valid through a re-roll, which redraws the same slot objects instead
        // of making new ones.
        const auto shown = ShownSlots(popup);
        ASSERT_FALSE(shown.empty());
        // Even an affordable offer starts shut and at half size; affordability takes effect when
        // the scale-in ends.
        for (const LvlUpUIButton* slot : shown) {
            EXPECT_FALSE(slot->Button->Interactable());
            EXPECT_FLOAT_EQ(slot->transform().LocalScale().x, 0.5f);
        }
        if (c.reRollDuringScaleIn) {
            // Part of the way through the scale-in. The 22 coins would cover the price of 20, but
            // the re-roll takes 3, so an offer that opened at the end would show that the old
            // decision had been kept.
            world.RunFor(0.1);
            Part<Button>(popup, "Panel/ReRoll").onClick.Invoke();
        } else if (!c.clickable) {
            // Money arriving during the scale-in does not change offers already drawn.
            rig.record->SetMoney(1000);
        }
        EndScaleIn();
        for (const LvlUpUIButton* slot : shown) {
            EXPECT_FLOAT_EQ(slot->transform().LocalScale().x, 1.0f);
            EXPECT_EQ(slot->Button->Interactable(), c.clickable);
        }
    }
}

TEST_F(LevelUpPopupTest, OffersAreTheKindsUnlockedByTheLevelUpToTheNumberOfSlots) {
    using Names = std::multiset<std::string>;
    struct Case {
        int levelNum;
        Names offered;  // empty: any three distinct kinds of the four
    };
    // A kind is a candidate when its UnlocksAfterLevel is at most LevelNum. At 2 that admits Mace
    // but not Armor with its 3; at 3 there are four candidates for three slots, so the draw
    // varies.
    const Case cases[] = {
        {1, {"TURRET", "HEALER"}},          // fewer kinds than slots: the third slot is hidden
        {2, {"TURRET", "HEALER", "MACE"}},  // Mace unlocks after level 2
        {3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levelNum);
        rig.record->LevelNum = c.levelNum;
        LevelUpPopup& popup = MakePopup();
        popup.Show(false);
        const Names names = ShownNames(popup);
        if (!c.offered.empty()) {
            EXPECT_EQ(names, c.offered);
            continue;
        }
        const Names all{"TURRET", "HEALER", "MACE", "ARMOR"};
        // Three different names also means three slots are filled. The set is compared by size
        // because which kind is left out is random.
        EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 3u);
        for (const std::string& name : names) EXPECT_EQ(all.count(name), 1u) << name;
    }
}

TEST_F(LevelUpPopupTest, ASlotShowsTheKindsNameInItsColourAndItsIcon) {
    const WagonDatabase& db = *test::RecordsRig::Find<WagonDatabase>("ShopDb");
    const LevelUpPopup& popup = MakePopup();
    LvlUpUIButton& slot = Slot(popup, 0);
    for (const auto& [isReward, icon] : {std::pair{false, "Turret"}, std::pair{true, "check"}}) {
        // Called directly, without Show, so the slot's look is tested apart from the draw. The
        // last argument selects RewardIcon over Icon; name and colour stay the same.
        slot.Setup(*db.DataWagons[0], 99, false, isReward);
        ASSERT_NE(slot.Icon->sprite(), nullptr);
        EXPECT_EQ(slot.Icon->sprite()->Name(), icon);
        EXPECT_EQ(slot.Name->text(), "TURRET");
        // The record's #FF0000 has no alpha part and comes out fully opaque.
        EXPECT_EQ(slot.Name->color(), (Color{1, 0, 0, 1}));
    }
}

TEST_F(LevelUpPopupTest, ALockedOfferIsGreyedAndShowsTheCoinsItNeeds) {
    struct Case {
        int money;
        const char* label;
        bool greyed;
    };
    // The second stage's price is 10.
    for (const Case& c : {Case{9, "NEED 10<sprite name=\"coin\">", true}, Case{10, "FREE", false}}) {
        SCOPED_TRACE(c.money);
        rig.record->CurrentWave = 1;
        rig.record->SetMoney(c.money);
        LevelUpPopup& popup = MakePopup();
        test::SetField(popup, "shopData", test::RecordsRig::Find<WagonShopData>("Prices"));
        popup.Show(false);
        for (LvlUpUIButton* slot : ShownSlots(popup)) {
            EXPECT_EQ(slot->Cost->text(), c.label);
            EXPECT_EQ(slot->Group->Alpha() < 1, c.greyed);
        }
    }
}

TEST_F(LevelUpPopupTest, TheReRollIsHiddenWhenEveryCandidateIsAlreadyOnShow) {
    struct Case {
        const char* name;
        std::vector<const char*> kinds;
        bool reRollShown;
    };
    const Case cases[] = {
        {"SingleCandidate", {"ShopTurret"}, false},
        {"AsManyAsSlots", {"ShopTurret", "ShopHealer", "ShopMace"}, false},
        {"MoreThanSlots", {"ShopTurret", "ShopHealer", "ShopMace", "ShopArmor"}, true},
    };
    // Level 5 is past each unlock level in the records and 100 coins cover a re-roll, so the size
    // of the catalogue alone decides whether the control appears.
    rig.record->LevelNum = 5;
    rig.record->SetMoney(100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Filled completely before MakePopup, which hands its address to the manager.
        WagonDatabase catalogue;
        for (const char* kind : c.kinds) catalogue.DataWagons.push_back(test::RecordsRig::Find<DataWagon>(kind));
        LevelUpPopup& popup = MakePopup(&catalogue);
        popup.Show(false);
        // With three kinds or fewer all of them are already on show and a re-roll could bring
        // nothing new. The fourth makes the control worthwhile.
        EXPECT_EQ(ShownSlots(popup).size(), std::min<std::size_t>(c.kinds.size(), 3));
        EXPECT_EQ(Part<Button>(popup, "Panel/ReRoll").gameObject().ActiveSelf(), c.reRollShown);
    }
}

TEST_F(LevelUpPopupTest, OffersFewerThanSlotsAreCentredInTheRow) {
    LevelUpPopup& popup = MakePopup();  // two kinds at the first level
    popup.Show(false);
    // Outside a canvas nothing lays the row out each frame; the template's group does it here.
    auto* row = popup.transform().Find("Panel/Offers")->gameObject().GetComponent<HorizontalLayoutGroup>();
    ASSERT_NE(row, nullptr);
    // Must run after Show has hidden the third slot and before the rectangles are read. If the
    // hidden slot still took up room, the two offers would sit off centre.
    row->RebuildNow();
    const auto shown = ShownSlots(popup);
    ASSERT_EQ(shown.size(), 2u);
    const float left = static_cast<RectTransform&>(shown[0]->transform()).ScreenRect().Center().x;
    const float right = static_cast<RectTransform&>(shown[1]->transform()).ScreenRect().Center().x;
    const float middle = static_cast<RectTransform&>(row->transform()).ScreenRect().Center().x;
    EXPECT_NEAR((left + right) / 2, middle, 0.5f);
}

TEST_F(LevelUpPopupTest, TakingAnOfferIsFreeAndSkippingAddsNothingBothStartTheWave) {
    for (const bool take : {true, false}) {
        SCOPED_TRACE(take);
        // The list and the record carry over between the two passes, so both are reset to test
        // each choice on its own.
        states.clear();
        rig.record->SetMoney(50);
        rig.record->IsWagonChosen = false;
        LevelUpPopup& popup = MakePopup();
        popup.Show(false);
        // The offer's button is not interactable until the scale-in has finished.
        EndScaleIn();
        LvlUpUIButton& offer = *ShownSlots(popup).front();
        // Read before the press, which closes the popup.
        const std::string name = offer.Name->text();
        Button& pressed = take ? *offer.Button : Part<Button>(popup, "Panel/Skip");
        pressed.onClick.Invoke();

        EXPECT_EQ(rig.record->Money(), 50);
        EXPECT_EQ(rig.record->IsWagonChosen, take);
        // Exactly one state change is expected, so a press that started the wave twice would fail.
        EXPECT_EQ(states, std::vector<GameState>{GameState::StartWave});
        EXPECT_FALSE(popup.gameObject().ActiveSelf());
        // MakePopup gave this pass a new manager, so its records hold just what this press added.
        ASSERT_EQ(manager->Records().size(), take ? 1u : 0u);
        if (take) {
            // Slots show names in capitals while the enum name is mixed case. Turret and Healer
            // are the two kinds on offer at this level.
            EXPECT_EQ(EnumName(manager->Records()[0].type), name == "TURRET" ? "Turret" : "Healer");
            EXPECT_EQ(manager->Records()[0].level, 1);
        }
    }
}

TEST_F(LevelUpPopupTest, WithoutAFighterAmongTheCandidatesTheShuffleGivesUpAndShowsTheDraw) {
    // Made here: the content itself refuses a catalogue without a fighter.
    WagonDatabase calm;
    calm.DataWagons = {test::RecordsRig::Find<DataWagon>("ShopHealer")};
    // Created before the popup so that a message logged during setup or Show is counted.
    LogCapture log;
    LevelUpPopup& popup = MakePopup(&calm);
    popup.Show(false);
    // The shuffle has to end even though no redraw could produce a fighter; the single offer is
    // shown and the problem is logged once.
    EXPECT_EQ(ShownNames(popup), std::multiset<std::string>{"HEALER"});
    EXPECT_EQ(log.Count("None of the wagons on offer can deal damage"), 1u);
}

TEST_F(LevelUpPopupTest, ThePopupListensToTheRecordsCoinsOnlyWhileShown) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, because the lambdas below capture nothing.
        void (*act)(LevelUpPopup&);
        std::size_t listeners;
    };
    // Listening begins with Show, not Init, and a repeated Show must not add a second listener.
    // Skip and Destroy each remove it.
    const Case cases[] = {
        {"SetUpOnly", [](LevelUpPopup&) {}, 0},
        {"Shown", [](LevelUpPopup& p) { p.Show(false); }, 1},
        {"ShownTwice", [](LevelUpPopup& p) { p.Show(false); p.Show(false); }, 1},
        {"ShownAndSkipped", [](LevelUpPopup& p) { p.Show(false); p.Skip(); }, 0},
        {"SkippedAndShownAgain", [](LevelUpPopup& p) { p.Show(false); p.Skip(); p.Show(false); }, 1},
        {"DestroyedWhileShown", [](LevelUpPopup& p) { p.Show(false); Destroy(p.gameObject()); }, 0},
        // The level that resumes with its wagon chosen and ends at that wave.
        {"DestroyedNeverShown", [](LevelUpPopup& p) { Destroy(p.gameObject()); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelUpPopup& popup = MakePopup();
        c.act(popup);
        // No frame is run after act, so a destroyed popup must have stopped listening by the time
        // Destroy returns.
        EXPECT_EQ(rig.record->OnCoinChanged.Count(), c.listeners);
        rig.record->SetMoney(rig.record->Money() + 1);  // a listener left behind by a freed popup fails here
        // Popups from earlier cases still listen if they ended shown, and would spoil the next
        // count.
        rig.record->OnCoinChanged.Clear();
    }
}

TEST_F(LevelUpPopupTest, CoinsCollectedWhileShownOrHiddenReachTheReRoll) {
    rig.record->SetMoney(0);
    LevelUpPopup& popup = MakePopup();
    popup.Show(false);
    EXPECT_FALSE(ReRollBackground(popup).RaycastTarget());
    // The popup is not shown again here, so the control can only open through the coin listener.
    rig.record->SetMoney(15);
    EXPECT_TRUE(ReRollBackground(popup).RaycastTarget());

    popup.Skip();
    // Changed while the popup is not listening, so the next Show must read the current amount
    // itself instead of relying on an announcement.
    rig.record->SetMoney(0);
    popup.Show(false);
    EXPECT_FALSE(ReRollBackground(popup).RaycastTarget());
}

TEST_F(LevelUpPopupTest, TheCatalogueFormNeverListensToTheCoins) {
    GameObject& side = GameObject::Create("Catalogue");
    WagonCreator& creator = side.AddComponent<WagonCreator>();
    LevelUpPopup& popup = *Content::Instance().FindTemplate("LevelUpPopup").Instantiate().GetComponent<LevelUpPopup>();
    // This overload takes a WagonCreator in place of a manager, and with it even Show adds no coin
    // listener.
    popup.Init(creator);
    popup.Show(false);
    EXPECT_EQ(rig.record->OnCoinChanged.Count(), 0u);
}

// Content where the shop could never offer a fighter from the first level is refused at load.
TEST(LevelUpPopupContentTest, ACatalogueWithoutAnUnlockedFighterIsRefused) {
    struct Case {
        const char* name;
        const char* wagon;
        bool refused;
    };
    // A fighter counts when its UnlocksAfterLevel is 0 or less and its Prefab can deal damage. The
    // third case still lists Fighter under Prefabs, which shows that Prefab alone is judged; the
    // fourth is unlocked early enough but its template cannot fight.
    const Case cases[] = {
        {"fighter from the start", R"("Prefab": "Fighter", "UnlocksAfterLevel": 0)", false},
        {"fighter only later", R"("Prefab": "Fighter", "UnlocksAfterLevel": 1)", true},
        {"no representative template", R"("Prefab": null, "UnlocksAfterLevel": 0)", true},
        {"a template that cannot fight", R"("Prefab": "Calm", "UnlocksAfterLevel": -1)", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case, with the kinds registered again before its files are loaded.
        World world;
        RegisterCoreKinds();
        RegisterTrainKinds();
        RegisterModuleKinds();
        const std::string records = std::string(R"([{"kind": "DataWagon", "name": "W", "fields": {"WagonType": "Turret", "Prefabs": ["Fighter"], )") +
                                    c.wagon + R"(}}, {"kind": "WagonDatabase", "name": "Db", "fields": {"DataWagons": ["W"]}}])";
        // Both templates are supplied each time, so a refused case fails on the fighter rule and
        // not on a missing reference.
        const LoadResult result = Content::Instance().LoadFiles(
            {WagonTemplate("Fighter", true), WagonTemplate("Calm", false), {"data/wagons.json", records}});
        std::vector<std::string> problems;
        for (const LoadError& error : result.errors) problems.push_back(error.ToString());
        // Exactly one problem is allowed, so an unrelated load error cannot pass for the expected
        // refusal. It is fatal because problems[0] is read below.
        ASSERT_EQ(problems.size(), c.refused ? 1u : 0u);
        if (c.refused) {
            EXPECT_NE(problems[0].find("no wagon kind unlocked from the first level (UnlocksAfterLevel <= 0) has a Prefab"),
                      std::string::npos)
                << problems[0];
        }
    }
}

TEST(LevelUpPopupContentTest, TheShippedCatalogueOffersAFighterFromTheFirstLevel) {
    World world;
    RegisterGameContent();
    const LoadResult result = Content::Instance().LoadEmbedded();
    ASSERT_TRUE(result.Ok()) << result.ToString();
    EXPECT_TRUE(Content::Instance().Find<WagonDatabase>("Wagons")->Validate().empty());
    const GameObject& popup = Content::Instance().FindTemplate("LevelUpPopup").Root();
    // The template is stored inactive, so an instance stays hidden until Show.
    EXPECT_FALSE(popup.ActiveSelf());
    EXPECT_NE(popup.GetComponent<LevelUpPopup>(), nullptr);
}

}  // namespace
}  // namespace petri

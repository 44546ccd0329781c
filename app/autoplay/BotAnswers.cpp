/*
 * Turns what is on screen into at most one element to tap per call. Next asks a fixed chain of
 * answers, blocking overlays first and the menu last, and the first non-null rectangle wins. The
 * helpers in the unnamed namespace judge shop offers against the train of the running level and
 * the saved coins. Between calls the object remembers what must not be repeated or has to wait:
 * the revive decision, the claimed win, the shop's idle clock and its re-roll count, which are
 * cleared once Next finds their popup gone.
 */
#include "app/autoplay/BotAnswers.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "app/autoplay/FieldLookup.h"
#include "engine/core/Ascii.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/assets/Content.h"
#include "game/ads/AdScreen.h"
#include "game/core/DataLocomotive.h"
#include "game/core/WagonDatabase.h"
#include "game/core/WagonShopData.h"
#include "game/data/LocalStorage.h"
#include "game/level/SceneController.h"
#include "game/level/TutorialIntro.h"
#include "game/menu/SelectLocomotivePopup.h"
#include "game/modules/RangedWeapon.h"
#include "game/menu/SwipeController.h"
#include "game/menu/UnlockPopup.h"
#include "game/menu/UpgradeCard.h"
#include "game/train/Locomotive.h"
#include "game/train/TrainController.h"
#include "game/ui/LevelUpPopup.h"
#include "game/ui/LosePopup.h"
#include "game/ui/PausePopup.h"
#include "game/ui/RewardMultiplier.h"
#include "game/ui/RevivePopup.h"
#include "game/ui/WinPopup.h"

namespace petri {
namespace {

// Null counts as unusable, so the result of a field lookup can be passed straight in.
bool Usable(const Button* button) {
    return button && button->IsActiveAndEnabled() && button->IsInteractable();
}

RectTransform* Area(Component* component) {
    return component ? dynamic_cast<RectTransform*>(&component->transform()) : nullptr;
}

RectTransform* IfUsable(Button* button) { return Usable(button) ? Area(button) : nullptr; }

// The field is named by text, so the string has to match the popup's member. Null for an absent
// popup or an unusable button lets Next go on to its next answer.
template <class Popup>
RectTransform* ButtonOf(World& world, const char* field) {
    Popup* popup = world.FindObjectOfType<Popup>();
    return popup ? IfUsable(FieldRef<Button>(*popup, field)) : nullptr;
}

// The kind an offer's card names, in upper case.
std::optional<WagonType> KindOf(const LvlUpUIButton& offer) {
    if (!offer.Name) return std::nullopt;
    for (const auto& [type, name] : EnumTable<WagonType>::entries) {
        // The label must equal the upper-cased name exactly; None is passed over, so it is never
        // reported as a kind.
        if (type != WagonType::None && offer.Name->text() == ToUpper(name)) return type;
    }
    return std::nullopt;
}

// The cars of the train, those lost in the wave included: they come back when the next wave starts.
template <class Accepts>
bool AnyCar(Accepts accepts) {
    const SceneController* level = SceneController::Instance();
    const TrainController* train = level ? level->TrainController() : nullptr;
    // Without a level or a train no car matches, so IsNew then sees any kind as not carried.
    if (!train) return false;
    return std::any_of(train->Wagons().begin(), train->Wagons().end(), accepts) ||
           std::any_of(train->DestroyedWagons().begin(), train->DestroyedWagons().end(), accepts);
}

// Null entries are skipped, and the first record of a kind wins if there are several.
const DataWagon* RecordOf(WagonType kind) {
    const auto* database = Content::Instance().Find<WagonDatabase>("Wagons");
    if (!database) return nullptr;
    for (const DataWagon* wagon : database->DataWagons)
        if (wagon && wagon->WagonType == kind) return wagon;
    return nullptr;
}

// A kind without a record counts as fighting, so missing data does not hold an offer back; Shoots
// takes the opposite default.
bool Fights(WagonType kind) {
    const DataWagon* wagon = RecordOf(kind);
    return !wagon || WagonDatabase::CanDealDamage(*wagon);
}

// Looks at the prefab, so a kind can be judged before the train has such a car.
bool Shoots(WagonType kind) {
    const DataWagon* wagon = RecordOf(kind);
    return wagon && wagon->Prefab && wagon->Prefab.Root().GetComponentInChildren<RangedWeapon>(true);
}

// Locomotives are left out of both lists, so a train of nothing but its locomotive gives 0, the
// value FirstGun waits for.
int Cars() {
    const SceneController* level = SceneController::Instance();
    const TrainController* train = level ? level->TrainController() : nullptr;
    if (!train) return 0;
    const auto isCar = [](const Wagon* car) { return !dynamic_cast<const Locomotive*>(car); };
    return static_cast<int>(std::count_if(train->Wagons().begin(), train->Wagons().end(), isCar) +
                            std::count_if(train->DestroyedWagons().begin(), train->DestroyedWagons().end(), isCar));
}

// A kind the train does not carry yet; a car that deals no damage only once two others guard it.
bool IsNew(const LvlUpUIButton& offer) {
    const std::optional<WagonType> kind = KindOf(offer);
    // With one car on the train, a new kind that deals no damage is refused; with two it is
    // accepted.
    return kind && !AnyCar([kind](const Wagon* car) { return car->WagonType() == *kind; }) &&
           (Fights(*kind) || Cars() >= 2);
}

// A level starts with an empty train, and the bot keeps away from crowds: its first car shoots from afar.
bool FirstGun(const LvlUpUIButton& offer) {
    const std::optional<WagonType> kind = KindOf(offer);
    return kind && Cars() == 0 && Shoots(*kind);
}

// Two cars of one kind and level merge into one of the next level.
bool Merges(const LvlUpUIButton& offer) {
    const std::optional<WagonType> kind = KindOf(offer);
    // A carried car of level 2 or more does not make the offer a merge.
    return kind && AnyCar([kind](const Wagon* car) { return car->WagonType() == *kind && car->WagonLevel() == 1; });
}

int Money() {
    const auto& record = LocalStorage::GameData();
    return record ? record->Money() : 0;
}

// Coins kept back in the menu: enough for every shop stage's threshold, so upgrades never lock the offers.
int ShopReserve() {
    const auto* shop = Content::Instance().Find<WagonShopData>("WagonShop");
    if (!shop || shop->WagonCostsOnStage.empty()) return 0;
    // The largest threshold, not their sum: stages of 20, 50 and 35 coins keep back 50.
    return *std::max_element(shop->WagonCostsOnStage.begin(), shop->WagonCostsOnStage.end());
}

}  // namespace

RectTransform* BotAnswers::Next(World& world) {
    if (RectTransform* ad = AdvertisementAnswer(world)) return ad;
    // Ends the search while an advertisement is up, so nothing further down the chain is tapped
    // meanwhile.
    if (world.FindObjectOfType<AdScreen>()) return nullptr;  // still loading or playing
    if (RectTransform* resume = ButtonOf<PausePopup>(world, "_resumeButton")) return resume;
    if (RectTransform* claim = ClaimAnswer(world)) return claim;

    RevivePopup* revive = world.FindObjectOfType<RevivePopup>();
    // Forgetting the offer gives the next revive popup a fresh draw. A popup that yields no button
    // does not end the search.
    if (!revive) _offer.Reset();
    else if (RectTransform* answer = ReviveAnswer(*revive)) return answer;

    // Asked before the win's home button, which would otherwise leave the win with its multiplier
    // unclaimed.
    if (RectTransform* claim = MultiplierAnswer(world)) return claim;
    if (RectTransform* home = ButtonOf<WinPopup>(world, "_homeBtn")) return home;
    if (RectTransform* home = ButtonOf<LosePopup>(world, "_homeBtn")) return home;

    LevelUpPopup* shop = world.FindObjectOfType<LevelUpPopup>();
    if (!shop) {
        // Both belong to one shop appearance, so the next shop starts with a full wait and a full
        // re-roll allowance.
        _shopIdleSince.reset();
        _reRolls = 0;
    }
    else if (RectTransform* answer = ShopAnswer(*shop)) return answer;

    if (RectTransform* next = IntroductionAnswer(world)) return next;
    return MenuAnswer(world);
}

RectTransform* BotAnswers::AdvertisementAnswer(World& world) {
    AdScreen* screen = world.FindObjectOfType<AdScreen>();
    if (!screen) return nullptr;
    if (RectTransform* close = IfUsable(FieldRef<Button>(*screen, "_closeAdButton"))) return close;
    return IfUsable(FieldRef<Button>(*screen, "_skipButton"));
}

RectTransform* BotAnswers::ClaimAnswer(World& world) {
    UnlockPopup* unlock = world.FindObjectOfType<UnlockPopup>();
    // This field holds the object rather than its button, hence the extra component lookup.
    GameObject* claim = unlock ? FieldRef<GameObject>(*unlock, "_claimButton") : nullptr;
    return claim ? IfUsable(claim->GetComponent<Button>()) : nullptr;
}

RectTransform* BotAnswers::ReviveAnswer(RevivePopup& popup) {
    if (_offer == &popup) {
        // Declining waits for the decline button to show; accepting is answered once.
        if (_acceptOffer) return nullptr;
        return IfUsable(FieldRef<Button>(popup, "_backButton"));
    }
    _offer = &popup;
    // Drawn once per popup: a draw on each call could change the decision while the decline button
    // is still hidden.
    _acceptOffer = _random.Next(2) == 1;
    // A decline returns null here and looks for the back button from the next call on.
    return _acceptOffer ? IfUsable(FieldRef<Button>(popup, "_adButton")) : nullptr;
}

RectTransform* BotAnswers::ShopAnswer(LevelUpPopup& popup) {
    std::vector<LvlUpUIButton*> offers;
    for (LvlUpUIButton* offer : popup.gameObject().GetComponentsInChildren<LvlUpUIButton>())
        if (Usable(offer->Button.Get())) offers.push_back(offer);
    if (!offers.empty()) {
        _shopIdleSince.reset();
        if (_behaviour == BotBehaviour::Idle) return Area(offers.front()->Button.Get());
        // A merge makes a stronger car; otherwise a kind the train lacks widens what it can do.
        std::vector<LvlUpUIButton*> preferred;
        // The groups are tried in order and never mixed: with one merging offer and two new kinds,
        // the merge is taken for certain.
        for (bool (*wanted)(const LvlUpUIButton&) : {&Merges, &FirstGun, &IsNew}) {
            std::copy_if(offers.begin(), offers.end(), std::back_inserter(preferred),
                         [wanted](const LvlUpUIButton* offer) { return wanted(*offer); });
            if (!preferred.empty()) break;
        }
        if (preferred.empty())
            if (RectTransform* roll = ReRollAnswer(popup)) return roll;
        // The pool is never empty here, since offers is not; three candidates draw an index from 0
        // to 2.
        const auto& pool = preferred.empty() ? offers : preferred;
        return Area(pool[static_cast<std::size_t>(_random.Next(static_cast<int>(pool.size())))]->Button.Get());
    }
    // Unscaled time keeps the wait independent of the game's time scale. A shop first seen empty
    // at 10.0 may be skipped from 11.5 on.
    if (!_shopIdleSince) _shopIdleSince = Time::UnscaledSecondsPrecise();
    if (Time::UnscaledSecondsPrecise() - *_shopIdleSince < kShopPatience) return nullptr;
    RectTransform* skip = IfUsable(FieldRef<Button>(popup, "_skipButton"));
    if (skip) _shopIdleSince.reset();  // the next appearance waits afresh
    return skip;
}

// The steady bot claims a win's multiplier once; the advertisement answers for it.
RectTransform* BotAnswers::MultiplierAnswer(World& world) {
    WinPopup* win = world.FindObjectOfType<WinPopup>();
    if (!win) _claimed.Reset();
    if (!win || _behaviour != BotBehaviour::Steady || _claimed == win) return nullptr;
    RewardMultiplier* multiplier = FieldRef<RewardMultiplier>(*win, "_rewardMultiplier");
    RectTransform* claim = multiplier ? IfUsable(multiplier->ClaimButton()) : nullptr;
    // Remembered only when there is a button to tap, so an unusable one does not use up the claim.
    if (claim) _claimed = win;
    return claim;
}

// Worth it when nothing on offer fits the train and the offers drawn next stay affordable.
RectTransform* BotAnswers::ReRollAnswer(LevelUpPopup& popup) {
    if (_reRolls >= kReRollsPerShop) return nullptr;
    const int* cost = FieldValue<int>(popup, "_rollCost");
    const auto* const* shop = FieldValue<const WagonShopData*>(popup, "shopData");
    const auto& record = LocalStorage::GameData();
    if (!cost || !record) return nullptr;
    const int stagePrice = shop && *shop ? (*shop)->GetCostByStage(record->CurrentWave) : 0;
    // The price must still be covered after paying: at cost 10 and stage price 45, 50 coins are
    // too few and 55 are just enough.
    if (Money() - *cost < stagePrice) return nullptr;
    RectTransform* roll = IfUsable(FieldRef<Button>(popup, "_reRollButton"));
    if (roll) ++_reRolls;
    return roll;
}

RectTransform* BotAnswers::IntroductionAnswer(World& world) {
    TutorialIntro* intro = world.FindObjectOfType<TutorialIntro>();
    if (!intro) return nullptr;
    for (Button* button : intro->gameObject().GetComponentsInChildren<Button>())
        if (Usable(button)) return Area(button);
    return nullptr;
}

RectTransform* BotAnswers::MenuAnswer(World& world) {
    if (world.ActiveScene().Index() != 0) return nullptr;
    SwipeController* start = world.FindObjectOfType<SwipeController>();
    if (!start || !start->IsActiveAndEnabled()) return nullptr;
    // The locomotive is settled before upgrades, because the cards belong to the one shown. Each
    // call gives one tap, so upgrades are bought one by one until none fits, and then the level
    // starts.
    if (_behaviour == BotBehaviour::Steady) {
        if (SelectLocomotivePopup* popup = world.FindObjectOfType<SelectLocomotivePopup>())
            if (RectTransform* other = LocomotiveAnswer(*popup)) return other;
        if (RectTransform* upgrade = UpgradeAnswer(world)) return upgrade;
    }
    return Area(start);
}

// The locomotive unlocked last is the one the bot drives.
RectTransform* BotAnswers::LocomotiveAnswer(SelectLocomotivePopup& popup) {
    const auto* locomotives = FieldValue<std::vector<const DataLocomotive*>>(popup, "_dataLocomotives");
    const auto& record = LocalStorage::GameData();
    if (!locomotives || !record) return nullptr;
    int newest = 0;
    for (std::size_t i = 0; i < locomotives->size(); ++i) {
        const DataLocomotive* data = (*locomotives)[i];
        // The last qualifying index wins, so list order matters: with unlock levels 0, 5 and 12, a
        // LevelNum of 7 gives index 1.
        if (data && record->LevelNum >= data->UnlocksAfterLevel) newest = static_cast<int>(i);
    }
    // One arrow tap per call; later calls compare again until the shown index matches.
    if (popup.CurrentLocomotive() < newest) return IfUsable(FieldRef<Button>(popup, "_rightButton"));
    if (popup.CurrentLocomotive() > newest) return IfUsable(FieldRef<Button>(popup, "_leftButton"));
    return nullptr;
}

// The cheapest upgrade of the shown locomotive that leaves the shop's reserve.
RectTransform* BotAnswers::UpgradeAnswer(World& world) {
    // Can be negative, which rules out any card with a price. With 300 coins and a reserve of 250,
    // a card at 60 is passed over and one at 40 qualifies.
    const int spare = Money() - ShopReserve();
    UpgradeCard* cheapest = nullptr;
    for (UpgradeCard* card : world.FindObjectsOfType<UpgradeCard>()) {
        if (card->isMaxed() || card->CurrentPrice() > spare || !Usable(FieldRef<Button>(*card, "_cardButton"))) continue;
        // The strict comparison keeps the first card found among equal prices.
        if (!cheapest || card->CurrentPrice() < cheapest->CurrentPrice()) cheapest = card;
    }
    return cheapest ? Area(FieldRef<Button>(*cheapest, "_cardButton")) : nullptr;
}

}  // namespace petri

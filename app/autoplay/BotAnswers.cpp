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
#include "game/ads/AdScreen.h"
#include "game/level/SceneController.h"
#include "game/level/TutorialIntro.h"
#include "game/menu/SwipeController.h"
#include "game/menu/UnlockPopup.h"
#include "game/train/TrainController.h"
#include "game/ui/LevelUpPopup.h"
#include "game/ui/LosePopup.h"
#include "game/ui/PausePopup.h"
#include "game/ui/RevivePopup.h"
#include "game/ui/WinPopup.h"

namespace petri {
namespace {

bool Usable(const Button* button) {
    return button && button->IsActiveAndEnabled() && button->IsInteractable();
}

RectTransform* Area(Component* component) {
    return component ? dynamic_cast<RectTransform*>(&component->transform()) : nullptr;
}

RectTransform* IfUsable(Button* button) { return Usable(button) ? Area(button) : nullptr; }

template <class Popup>
RectTransform* ButtonOf(World& world, const char* field) {
    Popup* popup = world.FindObjectOfType<Popup>();
    return popup ? IfUsable(FieldRef<Button>(*popup, field)) : nullptr;
}

// The kind an offer's card names, in upper case.
std::optional<WagonType> KindOf(const LvlUpUIButton& offer) {
    if (!offer.Name) return std::nullopt;
    for (const auto& [type, name] : EnumTable<WagonType>::entries) {
        if (type != WagonType::None && offer.Name->text() == ToUpper(name)) return type;
    }
    return std::nullopt;
}

// The cars of the train, those lost in the wave included: they come back when the next wave starts.
template <class Accepts>
bool AnyCar(Accepts accepts) {
    const SceneController* level = SceneController::Instance();
    const TrainController* train = level ? level->TrainController() : nullptr;
    if (!train) return false;
    return std::any_of(train->Wagons().begin(), train->Wagons().end(), accepts) ||
           std::any_of(train->DestroyedWagons().begin(), train->DestroyedWagons().end(), accepts);
}

// A kind the train does not carry yet.
bool IsNew(const LvlUpUIButton& offer) {
    const std::optional<WagonType> kind = KindOf(offer);
    return kind && !AnyCar([kind](const Wagon* car) { return car->WagonType() == *kind; });
}

// Two cars of one kind and level merge into one of the next level.
bool Merges(const LvlUpUIButton& offer) {
    const std::optional<WagonType> kind = KindOf(offer);
    return kind && AnyCar([kind](const Wagon* car) { return car->WagonType() == *kind && car->WagonLevel() == 1; });
}

}  // namespace

RectTransform* BotAnswers::Next(World& world) {
    if (RectTransform* ad = AdvertisementAnswer(world)) return ad;
    if (world.FindObjectOfType<AdScreen>()) return nullptr;  // still loading or playing
    if (RectTransform* resume = ButtonOf<PausePopup>(world, "_resumeButton")) return resume;
    if (RectTransform* claim = ClaimAnswer(world)) return claim;

    RevivePopup* revive = world.FindObjectOfType<RevivePopup>();
    if (!revive) _offer.Reset();
    else if (RectTransform* answer = ReviveAnswer(*revive)) return answer;

    if (RectTransform* home = ButtonOf<WinPopup>(world, "_homeBtn")) return home;
    if (RectTransform* home = ButtonOf<LosePopup>(world, "_homeBtn")) return home;

    LevelUpPopup* shop = world.FindObjectOfType<LevelUpPopup>();
    if (!shop) _shopIdleSince.reset();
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
    _acceptOffer = _random.Next(2) == 1;
    return _acceptOffer ? IfUsable(FieldRef<Button>(popup, "_adButton")) : nullptr;
}

RectTransform* BotAnswers::ShopAnswer(LevelUpPopup& popup) {
    std::vector<LvlUpUIButton*> offers;
    for (LvlUpUIButton* offer : popup.gameObject().GetComponentsInChildren<LvlUpUIButton>())
        if (Usable(offer->Button.Get())) offers.push_back(offer);
    if (!offers.empty()) {
        _shopIdleSince.reset();
        // Every kind gets played and merged: a kind the train lacks first, then one that merges.
        std::vector<LvlUpUIButton*> preferred;
        for (bool (*wanted)(const LvlUpUIButton&) : {&IsNew, &Merges}) {
            std::copy_if(offers.begin(), offers.end(), std::back_inserter(preferred),
                         [wanted](const LvlUpUIButton* offer) { return wanted(*offer); });
            if (!preferred.empty()) break;
        }
        const auto& pool = preferred.empty() ? offers : preferred;
        return Area(pool[static_cast<std::size_t>(_random.Next(static_cast<int>(pool.size())))]->Button.Get());
    }
    if (!_shopIdleSince) _shopIdleSince = Time::UnscaledSecondsPrecise();
    if (Time::UnscaledSecondsPrecise() - *_shopIdleSince < kShopPatience) return nullptr;
    RectTransform* skip = IfUsable(FieldRef<Button>(popup, "_skipButton"));
    if (skip) _shopIdleSince.reset();  // the next appearance waits afresh
    return skip;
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
    return start && start->IsActiveAndEnabled() ? Area(start) : nullptr;
}

}  // namespace petri

/*
 * Decides which upgrade cards are on screen for a locomotive. Awake indexes the serialized cards
 * by upgrade type, and ChangeCards and SwapCard look cards up in that index, so it must have run
 * before either can show one. SwapCard adjusts what ChangeCards has set up; a later ChangeCards
 * resets which cards are visible but not where a moved card stands.
 */
#include "game/menu/UpgradeCardsPanel.h"

#include "engine/scene/Transform.h"

namespace petri {

const std::vector<UpgradeType>& UpgradeCardsPanel::CardsOf(LocomotiveType type) {
    static const std::map<LocomotiveType, std::vector<UpgradeType>> locomotiveCards = {
        {LocomotiveType::Ram, {UpgradeType::Armor, UpgradeType::Speed, UpgradeType::RamDamage}},
        {LocomotiveType::Flash, {UpgradeType::Armor, UpgradeType::Speed, UpgradeType::Radius}},
        {LocomotiveType::Gatling, {UpgradeType::Armor, UpgradeType::Speed, UpgradeType::AttackSpeed}},
    };
    // The function returns a reference, so an unlisted type needs an empty list that outlives the
    // call.
    static const std::vector<UpgradeType> none;
    const auto it = locomotiveCards.find(type);
    return it == locomotiveCards.end() ? none : it->second;
}

void UpgradeCardsPanel::Awake() {
    _upgradeCardsDictionary.clear();
    // The first card of a type wins: emplace ignores a second one, which ChangeCards then hides
    // but does not show again.
    for (const Ref<UpgradeCard>& card : _upgradeCards)
        if (card) _upgradeCardsDictionary.emplace(card->Type(), card);
}

void UpgradeCardsPanel::ChangeCards(LocomotiveType type) {
    for (const Ref<UpgradeCard>& card : _upgradeCards) {
        if (!card) continue;
        card->StopAnimations();
        card->gameObject().SetActive(false);
    }
    for (UpgradeType upgrade : CardsOf(type)) {
        const auto it = _upgradeCardsDictionary.find(upgrade);
        if (it != _upgradeCardsDictionary.end() && it->second) it->second->gameObject().SetActive(true);
    }
}

void UpgradeCardsPanel::SwapCard(UpgradeType from, UpgradeType to) {
    const auto fromCard = _upgradeCardsDictionary.find(from);
    const auto toCard = _upgradeCardsDictionary.find(to);
    if (fromCard == _upgradeCardsDictionary.end() || toCard == _upgradeCardsDictionary.end()) return;
    if (!fromCard->second || !toCard->second) return;
    Transform& moved = fromCard->second->transform();
    const Transform& place = toCard->second->transform();
    // Only the `from` card moves; `to` keeps its position.
    moved.SetLocalPosition(place.LocalPosition());
    moved.SetSiblingIndex(place.SiblingIndex());
    fromCard->second->gameObject().SetActive(true);
    toCard->second->gameObject().SetActive(false);
}

}  // namespace petri

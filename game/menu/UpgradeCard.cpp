/*
 * Runs one upgrade card: it sells levels of a single upgrade type for the selected locomotive and
 * shows price, progress and affordability. ChangeLocomotive loads the prices and the saved level,
 * and a purchase or an advertisement reward raises that level. Each of these paths ends in
 * UpdateProgress, which redraws the card and writes the level back to the saved record. Between
 * them, CheckCoins reacts to changes of the balance.
 */
#include "game/menu/UpgradeCard.h"

#include <fmt/format.h>

#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "game/data/Counter.h"
#include "game/data/CustomDictionaryExtensions.h"
#include "game/data/LocalStorage.h"
#include "game/toolkit/utils/GameExtensions.h"

namespace petri {

void UpgradeCard::Start() {
    StopAnimations();
    ListenForPurchase(true);
    if (const auto& record = LocalStorage::GameData()) {
        record->OnCoinChanged.Add(this, &UpgradeCard::CheckCoins);
        // Remembers which record was subscribed to, so OnDestroy unsubscribes from that one even
        // if LocalStorage holds another by then.
        _subscribedRecord = record;
    }
    if (_adOverlay)
        if (auto* button = _adOverlay->GetComponent<Button>()) button->onClick.Add(this, &UpgradeCard::ShowAd);
    SetAdOverlay(false);
}

void UpgradeCard::OnDestroy() {
    if (const auto record = _subscribedRecord.lock()) record->OnCoinChanged.Remove(this, &UpgradeCard::CheckCoins);
}

void UpgradeCard::ListenForPurchase(bool stopAnimationsFirst) {
    if (!_cardButton) return;
    GameExtensions::ClickWithAnim(
        *_cardButton,
        [this, stopAnimationsFirst] {
            if (stopAnimationsFirst) StopAnimations();
            Purchase();
        },
        true);
}

// The balance is not checked here: an unaffordable card's button does not click.
void UpgradeCard::Purchase() {
    const auto& record = LocalStorage::GameData();
    if (!record || isMaxed()) return;
    // The price is read before the level rises: at level 1 the card charges _prices[1] and then
    // becomes level 2.
    record->SetMoney(Counter::Add(record->Money(), -_prices[static_cast<std::size_t>(_currentLevel)]));
    ++_currentLevel;
    UpdateProgress();
}

void UpgradeCard::GrantFreeLevel() {
    // Charges nothing, but the maximum still applies, so a reward cannot raise the level past it.
    if (isMaxed()) return;
    ++_currentLevel;
    UpdateProgress();
}

void UpgradeCard::ChangeLocomotive(const std::vector<const DataLocomotive*>& dataLocomotives, int currentLocomotive) {
    if (currentLocomotive < 0 || currentLocomotive >= static_cast<int>(dataLocomotives.size())) return;
    const DataLocomotive* locomotive = dataLocomotives[static_cast<std::size_t>(currentLocomotive)];
    if (!locomotive) return;
    for (const DataCardUpgrade& upgrade : locomotive->DataCardUpgrades) {
        // If no entry has this card's type, the card keeps its previous prices, level and
        // locomotive.
        if (upgrade.Type != _type) continue;
        _prices = upgrade.Prices;
        _currentLocomotive = currentLocomotive;
        _currentLevel = 0;
        const auto& record = LocalStorage::GameData();
        if (record && record->UpgradeLevels) {
            // The list index doubles as the enum value, so the order of dataLocomotives must match
            // LocomotiveType. Without a saved entry the level stays 0.
            if (const auto levels = record->UpgradeLevels->Get(static_cast<LocomotiveType>(currentLocomotive)))
                _currentLevel = levels->Get(_type);
        }
        // Old dividers go first because CreatedProgress only adds, and it needs the new _prices to
        // space them.
        RemoveDividers();
        CreatedProgress();
        UpdateProgress();
    }
}

void UpgradeCard::CreatedProgress() {
    if (!_progressFillImage || !_dividerPrefab || _prices.empty()) return;
    RectTransform* fill = _progressFillImage->rectTransform();
    const float segment = fill ? fill->GetRect().width / static_cast<float>(_prices.size()) : 0;
    // Starts at 1 because dividers stand only between segments: 4 prices on a 300 wide bar give 75
    // each, with dividers at 75, 150 and 225.
    for (std::size_t a = 1; a < _prices.size(); ++a) {
        GameObject& divider = _dividerPrefab.Instantiate(&_progressFillImage->transform());
        if (auto* rect = dynamic_cast<RectTransform*>(&divider.transform()))
            rect->SetAnchoredPosition({static_cast<float>(a) * segment, 0});
        _dividers.emplace_back(&divider);
    }
}

void UpgradeCard::RemoveDividers() {
    for (const Ref<GameObject>& divider : _dividers)
        if (divider) World::Instance().Destroy(*divider);
    _dividers.clear();
}

void UpgradeCard::UpdateProgress() {
    const bool maxed = isMaxed();
    if (_maxLevelText) _maxLevelText->gameObject().SetActive(maxed);
    if (_priceText) _priceText->gameObject().SetActive(!maxed);
    if (_progressFillImage && _progressFillImage->transform().Parent())
        _progressFillImage->transform().Parent()->gameObject().SetActive(!maxed);
    if (_cardButton) _cardButton->SetInteractable(!maxed);
    if (_cardImage) _cardImage->SetSprite(maxed ? _disableSprite : _enableSprite);
    if (_priceText) _priceText->SetColor(maxed ? Color::Red() : Color::White());
    if (maxed) {
        StopAnimations();
    } else {
        if (_priceText) _priceText->SetText(fmt::format("<sprite name=\"coin\">{}", CurrentPrice()));
        EnableWiggle();
        // Must follow the enabled look set above, since CheckCoins overrides it when the balance
        // is too low.
        if (const auto& record = LocalStorage::GameData()) CheckCoins(record->Money());
    }

    // Runs on each refresh, so _currentLocomotive and _currentLevel must already belong together
    // when this method is called.
    if (const auto& record = LocalStorage::GameData(); record && record->UpgradeLevels) {
        if (const auto levels = record->UpgradeLevels->Get(static_cast<LocomotiveType>(_currentLocomotive)))
            CustomDictionaryExtensions::AddOrSetValue(*levels, _type, _currentLevel);
    }
    if (_levelNumText) {
        _levelNumText->SetText(std::to_string(_currentLevel));
        Transform& label = _levelNumText->transform();
        // Starting at 0.8 makes the number spring back to full size on each refresh.
        label.SetLocalScale(Vec3::One() * 0.8f);
        Tween::Scale(label, 1.0f, 0.2f).SetEase(Ease::OutBack);
    }
    // The casts avoid integer division: level 1 of 4 fills 0.25.
    if (_progressFillImage && !_prices.empty())
        _progressFillImage->SetFillAmount(static_cast<float>(_currentLevel) / static_cast<float>(_prices.size()));
}

// The argument is ignored and the balance is read from the record. A balance equal to the price
// counts as enough.
void UpgradeCard::CheckCoins(int) {
    const auto& record = LocalStorage::GameData();
    if (!record || isMaxed()) return;
    if (record->Money() >= CurrentPrice())
        EnableWiggle();
    else
        ShowUnaffordable();
}

void UpgradeCard::ShowUnaffordable() {
    if (_cardButton) _cardButton->SetInteractable(false);
    if (_cardImage) _cardImage->SetSprite(_disableSprite);
    if (_priceText) _priceText->SetColor(Color::Red());
    StopAnimations();
}

void UpgradeCard::CheckUnlockLocomotive(const DataLocomotive& dataLocomotive) {
    const auto& record = LocalStorage::GameData();
    // With UnlocksAfterLevel 5, the card is hidden at LevelNum 4 and left as it is from 5 on.
    // Nothing here shows a hidden card again.
    if (!record || record->LevelNum >= dataLocomotive.UnlocksAfterLevel) return;
    StopAnimations();
    if (_cardButton) _cardButton->SetInteractable(false);
    if (_cardImage) _cardImage->SetSprite(_disableSprite);
    if (_priceText) _priceText->SetColor(Color::White());
    gameObject().SetActive(false);
}

void UpgradeCard::SetAdOverlay(bool value) {
    if (_adOverlay) _adOverlay->SetActive(value);
}

// Passes the card itself, so the listener knows which one to reward.
void UpgradeCard::ShowAd() { onShowAd.Invoke(this); }

void UpgradeCard::ShowAdReward() {
    if (_cardButton) {
        // The reward borrows the button's click: the purchase handler is removed, the free level
        // is put in its place and clicked once, then purchasing is restored. Without the second
        // Clear, the next click would grant another free level. Clear also drops handlers that
        // others added to this button.
        _cardButton->onClick.Clear();
        GameExtensions::ClickWithAnim(*_cardButton, [this] { GrantFreeLevel(); }, true);
        _cardButton->onClick.Invoke();
        _cardButton->onClick.Clear();
        ListenForPurchase(false);
    }
    SetAdOverlay(false);
}

void UpgradeCard::EnableWiggle() {
    if (_animation) _animation->SetEnabled(true);
}

void UpgradeCard::StopAnimations() {
    if (_animation) {
        _animation->Stop();
        _animation->SetEnabled(false);
    }
    // A wiggle stopped in mid-swing would otherwise leave the card tilted.
    transform().SetLocalRotation(Quat::Identity());
}

}  // namespace petri

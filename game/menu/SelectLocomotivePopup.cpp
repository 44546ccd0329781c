/*
 * Drives the locomotive choice in the main menu and starts the level. Arrows, swipes and keys all
 * end in ChangeLocomotive, which stores the new index and refreshes the carousel, camera, lock
 * texts and upgrade cards from it. _currentLocomotive indexes both the models and their data and
 * is also cast to LocomotiveType, so these orders must agree. Ad offers on cards are recalculated
 * after a short delay, and a reward returns to the card that asked for it.
 */
#include "game/menu/SelectLocomotivePopup.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>

#include "engine/core/Ascii.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Tween.h"
#include "game/ads/AdDisplayer.h"
#include "game/data/LocalStorage.h"
#include "game/toolkit/utils/GameExtensions.h"

namespace petri {
namespace {

constexpr int kLevelScene = 1;
constexpr float kMoveSeconds = 0.3f;
constexpr float kAdOfferDelay = 0.1f;

void Show(const Ref<Text>& text, bool shown) {
    if (text) text->gameObject().SetActive(shown);
}

}  // namespace

void SelectLocomotivePopup::Start() {
    const auto& record = LocalStorage::GameData();
    if (!record) return;
    // LevelNum counts from zero, so 0 is shown as level 1.
    if (_levelNumText) _levelNumText->SetText(ToUpper("Level ") + std::to_string(record->LevelNum + 1));

    if (_leftButton) GameExtensions::ClickWithAnim(*_leftButton, [this] { ChangeLocomotive(-1); }, false);
    if (_rightButton) GameExtensions::ClickWithAnim(*_rightButton, [this] { ChangeLocomotive(+1); }, false);
    if (_swipeController) {
        _swipeController->onSwipe.Add(this, &SelectLocomotivePopup::ChangeLocomotiveHandler);
        _swipeController->onPointerUp.Add(this, &SelectLocomotivePopup::StartLevel);
    }
    if (_tapToRunTransform)
        Tween::Scale(*_tapToRunTransform, 0.8f, 2.0f).SetLoops(-1, LoopType::Yoyo);

    _currentLocomotive = record->CurrentLocomotive;
    record->OnCoinChanged.Add(this, &SelectLocomotivePopup::UpdateAdToUpgradeCards);
    // Remembered so that OnDestroy unsubscribes from this very record, whichever one is in storage
    // by then.
    _subscribedRecord = record;

    // Runs before the cards are set up, so each listed locomotive has its upgrade map by then.
    SaveData();
    UpdateLocomotives();
    if (_upgradeCardsPanel) _upgradeCardsPanel->ChangeCards(static_cast<LocomotiveType>(_currentLocomotive));

    // With a WavesCount of 5, CurrentWave 4 shows wave 5 and CurrentWave 5 announces the boss. A
    // WavesCount of 0 never announces it.
    const bool bossNext = record->WavesCount != 0 && record->CurrentWave >= record->WavesCount;
    Show(_defeatBossText, bossNext);
    Show(_waveCountText, !bossNext);
    if (_waveCountText && !bossNext) _waveCountText->SetText(ToUpper("Wave ") + std::to_string(record->CurrentWave + 1));

    UpdateCards();
    if (_upgradeCardsPanel)
        for (const Ref<UpgradeCard>& card : _upgradeCardsPanel->UpgradeCards())
            if (card) card->onShowAd.Add(this, &SelectLocomotivePopup::ShowAd);
    onAdReward.Add(this, &SelectLocomotivePopup::ShowAdReward);
}

// The keyboard does what the arrows and the tap do.
void SelectLocomotivePopup::Update() {
    if (Input::GetKeyDown(Key::LeftArrow)) ChangeLocomotive(-1);
    if (Input::GetKeyDown(Key::RightArrow)) ChangeLocomotive(+1);
    // Goes through the event instead of calling StartLevel, so Return does nothing on a locked
    // locomotive, whose handler UpdateLocomotives has removed.
    if (Input::GetKeyDown(Key::Return) && _swipeController) _swipeController->onPointerUp.Invoke();
}

void SelectLocomotivePopup::OnDestroy() {
    // The record is held weakly; if it is already gone there is nothing to unsubscribe from.
    if (const auto record = _subscribedRecord.lock())
        record->OnCoinChanged.Remove(this, &SelectLocomotivePopup::UpdateAdToUpgradeCards);
}

// Fills gaps only: a locomotive that already has an upgrade map keeps it, and a missing one gets a
// map with Armor at 0. The position in _dataLocomotives serves as the LocomotiveType value.
void SelectLocomotivePopup::SaveData() {
    const auto& record = LocalStorage::GameData();
    if (!record->UpgradeLevels)
        record->UpgradeLevels.emplace(10, 3, LocomotiveType::Ram, std::shared_ptr<UpgradeLevelMap>{});
    for (int k = 0; k < static_cast<int>(_dataLocomotives.size()); ++k) {
        const auto type = static_cast<LocomotiveType>(k);
        if (record->UpgradeLevels->Get(type)) continue;
        record->UpgradeLevels->Add(type, std::make_shared<UpgradeLevelMap>(10, 3, UpgradeType::Armor, 0));
    }
}

// A left swipe brings the next locomotive, a right swipe the previous one.
void SelectLocomotivePopup::ChangeLocomotiveHandler(Vec2 direction) { ChangeLocomotive(static_cast<int>(-direction.x)); }

void SelectLocomotivePopup::ChangeLocomotive(int side) {
    // Once the level is loading, the choice must stay as it is.
    if (_levelStarting) return;
    const int next = _currentLocomotive + side;
    // The carousel stops at its ends instead of wrapping: with four models, a step right from
    // index 3 gives 4 and is refused.
    if (next < 0 || next > static_cast<int>(_locomotives.size()) - 1) return;
    _currentLocomotive = next;
    // Stored at once, even for a locked locomotive; being locked bars the start, not the
    // selection.
    LocalStorage::GameData()->CurrentLocomotive = next;
    UpdateLocomotives();
    if (_upgradeCardsPanel) _upgradeCardsPanel->ChangeCards(static_cast<LocomotiveType>(next));
    UpdateCards();
}

// With UnlocksAfterLevel 3, the locomotive is locked while LevelNum is 0 to 2 and opens at 3. An
// index outside the data, or an empty entry, counts as unlocked.
bool SelectLocomotivePopup::IsLocked(int index) const {
    if (index < 0 || index >= static_cast<int>(_dataLocomotives.size())) return false;
    const DataLocomotive* data = _dataLocomotives[static_cast<std::size_t>(index)];
    return data && LocalStorage::GameData()->LevelNum < data->UnlocksAfterLevel;
}

// Brings everything that depends on the selected index into line with it. Start and
// ChangeLocomotive both call this after setting _currentLocomotive.
void SelectLocomotivePopup::UpdateLocomotives() {
    const int count = static_cast<int>(_locomotives.size());
    if (_rightButton) _rightButton->SetInteractable(_currentLocomotive < count - 1);
    if (_leftButton) _leftButton->SetInteractable(_currentLocomotive > 0);

    const DataLocomotive* data = _currentLocomotive < static_cast<int>(_dataLocomotives.size())
                                     ? _dataLocomotives[static_cast<std::size_t>(_currentLocomotive)]
                                     : nullptr;
    if (_locomotiveNameText && data) _locomotiveNameText->SetText(ToUpper(std::string(EnumName(data->Type))));

    const bool locked = IsLocked(_currentLocomotive);
    if (_tapToRunTransform)
        if (Text* prompt = _tapToRunTransform->gameObject().GetComponentInChildren<Text>(true)) prompt->SetEnabled(!locked);
    Show(_locomotiveLockedText, locked);
    if (_locomotiveLockedIcon) _locomotiveLockedIcon->gameObject().SetActive(locked);
    // One is added to match the level number on screen: UnlocksAfterLevel 3 reads as level 4.
    if (_locomotiveLockedText && data)
        _locomotiveLockedText->SetText(fmt::format("unlocks at level {0}", data->UnlocksAfterLevel + 1));

    if (_swipeController) {
        // Cleared first because this runs on every change, and StartLevel would otherwise be added
        // again and again. Clearing drops all listeners of the event, including those added
        // elsewhere.
        _swipeController->onPointerUp.Clear();
        if (!locked) _swipeController->onPointerUp.Add(this, &SelectLocomotivePopup::StartLevel);
    }

    // Only x is moved, so the camera slides along the row of models and keeps its height and
    // depth.
    if (_cameraTransorm && _currentLocomotive < count && _locomotives[static_cast<std::size_t>(_currentLocomotive)])
        Tween::MoveX(*_cameraTransorm, _locomotives[static_cast<std::size_t>(_currentLocomotive)]->transform().Position().x,
                     kMoveSeconds);

    EnableLocomotives();
    ScaleLocomotives();
}

void SelectLocomotivePopup::EnableLocomotives() {
    for (std::size_t i = 0; i < _locomotives.size(); ++i)
        if (_locomotives[i]) _locomotives[i]->SetEnabled(IsLocked(static_cast<int>(i)));
}

void SelectLocomotivePopup::ScaleLocomotives() {
    for (std::size_t i = 0; i < _locomotives.size(); ++i) {
        if (!_locomotives[i]) continue;
        const int distance = std::abs(static_cast<int>(i) - _currentLocomotive);
        _locomotives[i]->SetActive(distance == 0);
        if (_locomotiveScales.empty()) continue;
        // Models farther away than the list reaches share its last scale: with three scales,
        // distances 0, 1 and 2 use their own entries and distance 4 uses entry 2.
        const std::size_t entry = std::min(static_cast<std::size_t>(distance), _locomotiveScales.size() - 1);
        _locomotives[i]->SetScale(_locomotiveScales[entry], true);
    }
}

void SelectLocomotivePopup::StartLevel() {
    if (_levelStarting) return;
    // Set before loading, so a second tap, or an arrow key pressed before the scene changes, has
    // no effect.
    _levelStarting = true;
    World::Instance().LoadScene(kLevelScene);
    if (_swipeController) {
        _swipeController->onSwipe.Clear();
        _swipeController->onPointerUp.Clear();
    }
}

void SelectLocomotivePopup::UpdateCards() {
    // The models may outnumber the data entries; without this check the lookup below could run
    // past the end.
    if (!_upgradeCardsPanel || _currentLocomotive >= static_cast<int>(_dataLocomotives.size())) return;
    const DataLocomotive* data = _dataLocomotives[static_cast<std::size_t>(_currentLocomotive)];
    for (const Ref<UpgradeCard>& card : _upgradeCardsPanel->UpgradeCards()) {
        if (!card) continue;
        card->ChangeLocomotive(_dataLocomotives, _currentLocomotive);
        if (data) card->CheckUnlockLocomotive(*data);
    }
    // No offer is prepared here after a reward has been received, or while no rewarded
    // advertisement is ready.
    if (!_isAdUpgradeReceived && AdDisplayer::IsAdReady(AdType::Rewarded)) StartRoutine(SetAdToUpgradeCardsAfterDelay());
}

// The event's argument is ignored, because SetAdToUpgradeCards reads the balance itself once the
// delay is over.
void SelectLocomotivePopup::UpdateAdToUpgradeCards(int) { StartRoutine(SetAdToUpgradeCardsAfterDelay()); }

Routine SelectLocomotivePopup::SetAdToUpgradeCardsAfterDelay() {
    co_await WaitForSeconds(kAdOfferDelay);
    SetAdToUpgradeCards();
}

// Puts the ad offer on one random card that the player cannot afford. With 50 coins and prices of
// 40, 60 and 80, the choice is between the last two. Repeated calls do not pile up offers, since
// each run clears the old overlays before choosing.
void SelectLocomotivePopup::SetAdToUpgradeCards() {
    if (!_upgradeCardsPanel) return;
    std::vector<UpgradeCard*> unaffordable;
    int maxed = 0;
    const int money = LocalStorage::GameData()->Money();
    for (const Ref<UpgradeCard>& card : _upgradeCardsPanel->UpgradeCards()) {
        if (!card) continue;
        // Done before the visibility check, so hidden cards lose an old offer too.
        card->SetAdOverlay(false);
        if (!card->gameObject().ActiveSelf()) continue;
        if (card->isMaxed())
            ++maxed;
        else if (card->CurrentPrice() > money)
            unaffordable.push_back(card.Get());
    }
    if (unaffordable.empty() || maxed == 3) return;
    // A locked locomotive gets no offer, but its old overlays have been cleared by now.
    if (IsLocked(_currentLocomotive)) return;
    unaffordable[static_cast<std::size_t>(Random::Range(0, static_cast<int>(unaffordable.size())))]->SetAdOverlay(true);
}

void SelectLocomotivePopup::ShowAd(UpgradeCard* card) {
    // Kept until the reward comes, because onAdReward does not say which card asked. MetaManager
    // answers onShowAd by showing the advertisement.
    _adInvokerCard = Ref<UpgradeCard>(card);
    onShowAd.Invoke();
}

void SelectLocomotivePopup::ShowAdReward() {
    if (_adInvokerCard) _adInvokerCard->ShowAdReward();
    // Forgotten after use, so a later reward cannot go to this card unless it asks again.
    _adInvokerCard = {};
    _isAdUpgradeReceived = true;
}

}  // namespace petri

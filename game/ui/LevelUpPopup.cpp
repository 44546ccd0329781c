/*
 * Runs the wagon shop between waves, from opening it to handing the game back to the next wave.
 * Show activates the popup, which lets OnEnable read the balance and the stage price before
 * ShuffleWagons fills the cards from Candidates. Choosing a card goes through CreateWagon, and it,
 * Continue and Skip all end in Close. One Init must supply the source of wagons first; without one
 * the candidate list is empty and the cards are hidden.
 */
#include "game/ui/LevelUpPopup.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/ads/AdTimer.h"
#include "game/core/StateController.h"
#include "game/core/WagonDatabase.h"
#include "game/data/Counter.h"
#include "game/data/LocalStorage.h"
#include "game/toolkit/utils/GameExtensions.h"
#include "game/train/WagonCreator.h"
#include "game/train/WagonManager.h"

namespace petri {
namespace {

constexpr float kAppearFrom = 0.5f;
constexpr float kAppearTo = 1.0f;
constexpr float kAppearSeconds = 0.3f;

int CurrentMoney() {
    const auto& record = LocalStorage::GameData();
    return record ? record->Money() : 0;
}

// False for an empty list too. Each pointer is dereferenced, so the list must hold no nulls;
// Candidates filters them out.
bool AnyDealsDamage(const std::vector<const DataWagon*>& wagons) {
    return std::any_of(wagons.begin(), wagons.end(), [](const DataWagon* w) { return WagonDatabase::CanDealDamage(*w); });
}

}  // namespace

void LevelUpPopup::Awake() {
    if (_skipButton) _skipButton->onClick.Add(this, &LevelUpPopup::Skip);
}

void LevelUpPopup::OnEnable() {
    if (_followsCoins) FollowCoins();
    _moneyCount = CurrentMoney();
    const auto& record = LocalStorage::GameData();
    // Without a record the price is that of wave 0. Without shop data it is 0, which any balance
    // that is not negative reaches.
    _wagonCost = shopData ? shopData->GetCostByStage(record ? record->CurrentWave : 0) : 0;
    if (_reRollMoneyCountText) _reRollMoneyCountText->SetText(std::to_string(_rollCost));
    if (_rollWidget) _rollWidget->Refresh(_moneyCount >= _rollCost);
}

void LevelUpPopup::OnDisable() { StopFollowingCoins(); }

// Init runs before the popup ever wakes, and a level may end without showing it; the record
// outlives the popup, so the popup listens to it only while shown, when OnDisable is certain.
void LevelUpPopup::Init(WagonManager& wagonManager) {
    _wagonManager = wagonManager;
    if (_reRollButton) _reRollButton->onClick.Add(this, &LevelUpPopup::ReRoll);
    _followsCoins = true;
}

void LevelUpPopup::Init(WagonCreator& wagonCreator) {
    _wagonCreator = wagonCreator;
    if (_reRollButton) _reRollButton->onClick.Add(this, &LevelUpPopup::ReRoll);
}

// Activation comes first because the cards are priced with the _moneyCount and _wagonCost that
// OnEnable sets.
void LevelUpPopup::Show(bool withoutShuffle) {
    gameObject().SetActive(true);
    ++_showCount;
    TryShowInterstitial();
    ShuffleWagons(withoutShuffle);
}

void LevelUpPopup::Continue() { Close(); }

void LevelUpPopup::Skip() { Close(); }

void LevelUpPopup::Close() {
    StateController::Instance().SetState(GameState::StartWave);
    gameObject().SetActive(false);
}

void LevelUpPopup::TryShowInterstitial() {
    // Show has already counted this opening, so the first one has _showCount 1 and brings no
    // interstitial; the second is the earliest that can. The Completion passed is empty, so a
    // listener has to test it before calling it.
    if (_showCount > 1 && AdTimer::CanShowInterstitial()) onShowInterstitial.Invoke("stage_up", Completion());
}

void LevelUpPopup::CreatePastWagons() {
    const auto& record = LocalStorage::GameData();
    if (record && _wagonCreator)
        for (const WagonType type : record->WagonTypes) _wagonCreator->AddWagon(type, 1);
    StateController::Instance().SetState(GameState::StartWave);
}

void LevelUpPopup::FollowCoins() {
    // The shared pointer keeps this record alive until StopFollowingCoins has unsubscribed from
    // it.
    _coinSource = LocalStorage::GameData();
    if (_coinSource) _coinSource->OnCoinChanged.Add(this, &LevelUpPopup::Refresh);
}

void LevelUpPopup::StopFollowingCoins() {
    if (_coinSource) _coinSource->OnCoinChanged.Remove(this, &LevelUpPopup::Refresh);
    _coinSource.reset();
}

// The event's argument is ignored; the balance is read again from the current record.
void LevelUpPopup::Refresh(int) {
    _moneyCount = CurrentMoney();
    if (_rollWidget) _rollWidget->Refresh(_moneyCount >= _rollCost);
}

// Paying first matters to the new cards, which are judged by what is left. With 50 coins, a roll
// cost of 20 and a stage price of 40, the 30 remaining bring the new offers up locked.
void LevelUpPopup::ReRoll() {
    Buy(_rollCost);
    ShuffleWagons(false);
}

void LevelUpPopup::Buy(int cost) {
    _moneyCount = Counter::Add(_moneyCount, -cost);
    if (const auto& record = LocalStorage::GameData()) record->SetMoney(_moneyCount);
    if (_rollWidget) _rollWidget->Refresh(_moneyCount >= _rollCost);
}

// Nothing is charged here: the stage price is a threshold to reach, not a payment. The source is
// picked in the same order as in Candidates, manager before creator, so a wagon is added where its
// offer came from.
void LevelUpPopup::CreateWagon(WagonType type, int level) {
    if (_wagonManager)
        _wagonManager->AddWagon(type, level, true);
    else if (_wagonCreator)
        _wagonCreator->AddWagon(type, level);
    if (const auto& record = LocalStorage::GameData()) record->IsWagonChosen = true;
    Close();
}

std::vector<const DataWagon*> LevelUpPopup::Candidates() const {
    const auto& record = LocalStorage::GameData();
    const int levelNum = record ? record->LevelNum : 0;
    const std::vector<const DataWagon*>* kinds = _wagonManager   ? &_wagonManager->GetDataWagons()
                                                 : _wagonCreator ? &_wagonCreator->DataWagons()
                                                                 : nullptr;
    std::vector<const DataWagon*> candidates;
    // The test amounts to UnlocksAfterLevel <= LevelNum: at LevelNum 2, kinds with 0, 1 or 2 are
    // offered and 3 is not.
    if (kinds)
        std::copy_if(kinds->begin(), kinds->end(), std::back_inserter(candidates),
                     [levelNum](const DataWagon* w) { return w && w->UnlocksAfterLevel < levelNum + 1; });
    return candidates;
}

void LevelUpPopup::ShuffleWagons(bool withoutShuffle) {
    std::vector<const DataWagon*> candidates = Candidates();
    if (!withoutShuffle) {
        // Reshuffling until a fighter is among the candidates could never end without one: a
        // shuffle changes their order, not which kinds they are. One shuffle is the same draw.
        GameExtensions::Shuffle(candidates);
        if (!AnyDealsDamage(candidates)) Log::Warning("None of the wagons on offer can deal damage");
    }
    // A re-roll redraws the same kinds when every one of them is already on show.
    if (_reRollButton) _reRollButton->gameObject().SetActive(candidates.size() > _wagonUIs.size());
    const bool clickable = _moneyCount >= _wagonCost;
    for (std::size_t i = 0; i < _wagonUIs.size(); ++i) {
        LvlUpUIButton* slot = _wagonUIs[i].Get();
        if (!slot) continue;
        // Cards are reused by every shuffle; a listener left from an earlier offer would create
        // that wagon as well.
        slot->ResetEvents();
        if (i >= candidates.size()) {
            slot->gameObject().SetActive(false);
            continue;
        }
        const DataWagon& wagon = *candidates[i];
        slot->gameObject().SetActive(true);
        // The card cannot be tapped while it grows. SetupAppearance enables it at the end, and
        // only if clickable, so a locked card stays off although it gets a listener below.
        if (slot->Button) slot->Button->SetInteractable(false);
        slot->SetupAppearance(kAppearFrom, kAppearTo, kAppearSeconds, Ease::OutBack, clickable);
        slot->Setup(wagon, _wagonCost, slot->IsActive, false);
        slot->ShowPrice(_wagonCost, clickable);
        // The type is captured by value because the callback runs long after the local candidate
        // list is gone.
        slot->AddListener([this, type = wagon.WagonType] { CreateWagon(type, 1); });
    }
}

}  // namespace petri

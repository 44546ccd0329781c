/*
 * Opens the main menu: Start sends a new player to the tutorial, wires the events, makes sure the
 * lasting services exist, updates the return count and enters the upgrade state. Entering that
 * state raises onUpgrade, which leads to the interstitial check. Rewarded advertisements take a
 * round trip, from the popup's onShowAd through the ad manager and back to its onAdReward.
 */
#include "game/menu/MetaManager.h"

#include "engine/scene/World.h"
#include "game/data/Counter.h"
#include "game/data/LocalStorage.h"
#include "game/level/injection/GameInitializer.h"

namespace petri {
namespace {

constexpr int kTutorialScene = 2;

}  // namespace

void MetaManager::Start() {
    const auto& record = LocalStorage::GameData();
    if (record && record->LevelNum < 1) {
        if (_loadingScreen) _loadingScreen->SetActive(true);
        World::Instance().LoadScene(kTutorialScene);
    }

    _stateManager.emplace();
    // Added before SetState below, which raises onUpgrade; the count of returns is also updated
    // before that, so the check sees the new value.
    _stateManager->onUpgrade.Add(this, &MetaManager::CheckInterstitial);

    if (_upgradePopup) _upgradePopup->onShowAd.Add(this, &MetaManager::ShowUpgradeAd);

    if (!GameInitializer::Instance() && _gameInitializer) {
        // Kept at once: a new player's first frame already leaves for the tutorial.
        World::Instance().DontDestroyOnLoad(_gameInitializer.Instantiate());
        // The increment below turns -1 into 0, so the first opening of the menu is not counted as
        // a return.
        if (const auto& created = LocalStorage::GameData()) created->MainMenuReturns = -1;
    }
    if (const auto& live = LocalStorage::GameData()) live->MainMenuReturns = Counter::Add(live->MainMenuReturns, 1);

    if (_mainTween) _mainTween->SetEnabled(true);
    _stateManager->SetState(MetaGameState::Upgrade);
}

void MetaManager::ShowUpgradeAd() {
    if (!_adManager) return;
    Ref<SelectLocomotivePopup> popup = _upgradePopup;
    // The callback holds its own reference and tests it, since the popup may be gone when the
    // reward arrives.
    _adManager->ShowRewardAd("upgrade_locomotive", [popup] {
        if (popup) popup->onAdReward.Invoke();
    });
}

void MetaManager::CheckInterstitial() {
    if (!_adManager || !_adManager->CheckInterstitial()) return;
    _adManager->ShowInterstitial("returned_to_menu", {}, true);
    if (const auto& record = LocalStorage::GameData()) record->MainMenuReturns = 0;
}

}  // namespace petri

/*
 * Presents the end of a level and leaves it for another scene, directly or by way of an
 * interstitial.
 */
#include "game/ui/OutcomePopup.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/ads/AdTimer.h"
#include "game/core/StateController.h"
#include "game/data/LocalStorage.h"

namespace petri {

void OutcomePopup::Awake() {
    if (_homeBtn) _homeBtn->onClick.Add([this] { ReturnToMenu(); });
}

void OutcomePopup::Present(const std::string& levelCaption) {
    if (_levelText) _levelText->SetText(levelCaption);
    if (_moneyEarnedText) _moneyEarnedText->SetText(std::to_string(LocalStorage::LocalMoney()));
    gameObject().SetActive(true);
    StateController::Instance().SetState(GameState::LevelEnd);
}

void OutcomePopup::Leave(int scene, const std::string& placement, bool skipAd) {
    // The scene is captured by value since the listener may run this after Leave has returned.
    // When the event is raised, loading depends on the listener calling it.
    const auto load = [scene] { World::Instance().LoadScene(scene); };
    if (skipAd || !AdTimer::CanShowInterstitial())
        load();
    else
        onShowInterstitial.Invoke(placement, load);
}

}  // namespace petri

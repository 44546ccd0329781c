#pragma once
#include <optional>

#include "engine/assets/FieldComponent.h"
#include "engine/assets/Template.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/ads/AdManager.h"
#include "game/menu/MetaStateManager.h"
#include "game/menu/SelectLocomotivePopup.h"
#include "game/toolkit/tween/SequenceTweenAnimations.h"

namespace petri {

// The main menu's controller: sends a new player to the tutorial, creates the application-wide
// services once, counts the returns to the menu and answers the upgrade cards' advertisements.
class MetaManager : public FieldComponent<MetaManager> {
public:
    template <class V>
    void Fields(V& v) {
        v("_adManager", _adManager);
        v("_upgradePopup", _upgradePopup);
        v("_gameInitializer", _gameInitializer);
        v("_mainTween", _mainTween);
        v("_loadingScreen", _loadingScreen);
    }

    void Start() override;

    // None before the first frame.
    const MetaStateManager* StateManager() const { return _stateManager ? &*_stateManager : nullptr; }

private:
    void CheckInterstitial();
    void ShowUpgradeAd();

    Ref<AdManager> _adManager;
    Ref<SelectLocomotivePopup> _upgradePopup;
    Template _gameInitializer;
    Ref<SequenceTweenAnimations> _mainTween;
    Ref<GameObject> _loadingScreen;
    std::optional<MetaStateManager> _stateManager;
};

}  // namespace petri

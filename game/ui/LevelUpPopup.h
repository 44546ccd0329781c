#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/FieldComponent.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/WagonShopData.h"
#include "game/data/GameData.h"
#include "game/ui/LvlUpUIButton.h"
#include "game/ui/ReRollWidget.h"

namespace petri {

class WagonCreator;
class WagonManager;

// The wagon shop between waves: a row of free level-1 wagon offers, clickable once the player's
// money reaches the stage's price, and a paid re-roll that draws new offers.
class LevelUpPopup : public FieldComponent<LevelUpPopup> {
public:
    using Completion = std::function<void()>;

    template <class V>
    void Fields(V& v) {
        v("_wagonUIs", _wagonUIs);
        v("_reRollMoneyCountText", _reRollMoneyCountText);
        v("_reRollButton", _reRollButton);
        v("_rollCost", _rollCost);
        v("_rollWidget", _rollWidget);
        v("shopData", shopData);
        v("_skipButton", _skipButton);
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The level scenes' set-up: offers come from the manager's records and, while shown, follow the coins.
    void Init(WagonManager& wagonManager);
    // The alternative set-up over the wagon catalogue, without following the coins.
    void Init(WagonCreator& wagonCreator);
    void Show(bool withoutShuffle);
    void Continue();
    void Skip();
    void TryShowInterstitial();
    void CreatePastWagons();

    int ShowCount() const { return _showCount; }

    // A placement and what to run once the interstitial has closed (the shop passes nothing).
    Event<const std::string&, const Completion&> onShowInterstitial;

private:
    void FollowCoins();
    void StopFollowingCoins();
    void Refresh(int count);
    void ReRoll();
    void Buy(int cost);
    void CreateWagon(WagonType type, int level);
    void ShuffleWagons(bool withoutShuffle);
    std::vector<const DataWagon*> Candidates() const;
    void Close();

    std::vector<Ref<LvlUpUIButton>> _wagonUIs;
    Ref<Text> _reRollMoneyCountText;
    Ref<Button> _reRollButton;
    int _rollCost = 0;
    Ref<ReRollWidget> _rollWidget;
    const WagonShopData* shopData = nullptr;
    Ref<Button> _skipButton;
    Ref<WagonManager> _wagonManager;
    Ref<WagonCreator> _wagonCreator;
    bool _followsCoins = false;
    // The record whose coins Refresh follows while shown, kept to unsubscribe from it even once replaced.
    std::shared_ptr<GameData> _coinSource;
    int _moneyCount = 0;
    int _wagonCost = 0;
    int _showCount = 0;
};

}  // namespace petri

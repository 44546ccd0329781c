#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/assets/FieldComponent.h"
#include "engine/assets/Template.h"
#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/DataLocomotive.h"
#include "game/core/UpgradeType.h"

namespace petri {

class GameData;

// One permanent upgrade of the selected locomotive: its level, its next price and the purchase,
// and the offer of one free level by advertisement.
class UpgradeCard : public FieldComponent<UpgradeCard> {
public:
    static constexpr int kMaxedPrice = 2147483647;

    Event<UpgradeCard*> onShowAd;

    template <class V>
    void Fields(V& v) {
        v("_type", _type);
        v("_levelNumText", _levelNumText);
        v("_priceText", _priceText);
        v("_maxLevelText", _maxLevelText);
        v("_cardButton", _cardButton);
        v("_cardImage", _cardImage);
        v("_progressFillImage", _progressFillImage);
        v("_dividerPrefab", _dividerPrefab);
        v("_enableSprite", _enableSprite);
        v("_disableSprite", _disableSprite);
        v("_adOverlay", _adOverlay);
        v("_animation", _animation);
    }

    void Start() override;
    void OnDisable() override { StopAnimations(); }
    void OnDestroy() override;

    // Takes this card's price list and stored level from the locomotive's record, if it has this type.
    void ChangeLocomotive(const std::vector<const DataLocomotive*>& dataLocomotives, int currentLocomotive);
    // A locked locomotive's cards cannot be bought and are hidden.
    void CheckUnlockLocomotive(const DataLocomotive& dataLocomotive);
    void SetAdOverlay(bool value);
    // Bound to the overlay's button.
    void ShowAd();
    // The advertisement's reward: one level for free, with the click bounce.
    void ShowAdReward();
    void StopAnimations();
    void CheckCoins(int money);

    UpgradeType Type() const { return _type; }
    bool isMaxed() const { return _prices.empty() || _currentLevel >= static_cast<int>(_prices.size()); }
    int CurrentPrice() const { return isMaxed() ? kMaxedPrice : _prices[static_cast<std::size_t>(_currentLevel)]; }
    int CurrentLevel() const { return _currentLevel; }
    const std::vector<Ref<GameObject>>& Dividers() const { return _dividers; }

private:
    void Purchase();
    void GrantFreeLevel();
    void ListenForPurchase(bool stopAnimationsFirst);
    void UpdateProgress();
    void CreatedProgress();
    void RemoveDividers();
    void ShowUnaffordable();
    void EnableWiggle();

    UpgradeType _type = UpgradeType::Armor;
    Ref<Text> _levelNumText;
    Ref<Text> _priceText;
    Ref<Text> _maxLevelText;
    Ref<Button> _cardButton;
    Ref<Image> _cardImage;
    Ref<Image> _progressFillImage;
    Template _dividerPrefab;
    std::string _enableSprite;
    std::string _disableSprite;
    Ref<GameObject> _adOverlay;
    Ref<Animation> _animation;

    std::vector<Ref<GameObject>> _dividers;
    std::vector<int> _prices;
    int _currentLevel = 0;
    int _currentLocomotive = 0;
    std::weak_ptr<GameData> _subscribedRecord;
};

}  // namespace petri

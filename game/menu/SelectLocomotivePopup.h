/*
 * Declares a component built around one selected index, with lists of visualizers, data records
 * and scales beside it. Fields passes the references and lists to a visitor under text keys, while
 * the selection, the flags and the record link stay out of it and start from the defaults below.
 * The methods that change the selection or start a level are private, so other code sees the state
 * through the two read-only accessors. The advertisement exchange goes through the two public
 * events.
 */
#pragma once
#include <memory>
#include <vector>

#include "engine/assets/FieldComponent.h"
#include "engine/core/Event.h"
#include "engine/core/Vec2.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/DataLocomotive.h"
#include "game/menu/LocomotiveVisualizer.h"
#include "game/menu/SwipeController.h"
#include "game/menu/UpgradeCard.h"
#include "game/menu/UpgradeCardsPanel.h"

namespace petri {

// A forward declaration is enough, since std::weak_ptr can be declared on an incomplete type.
class GameData;

// The menu's locomotive carousel: browse with the arrows, a swipe or the keyboard, see which
// locomotives are locked, buy their upgrades, and tap (or press Enter) to start the next level.
class SelectLocomotivePopup : public FieldComponent<SelectLocomotivePopup> {
public:
    // A card asks for a rewarded advertisement; the menu answers through onAdReward.
    Event<> onShowAd;
    Event<> onAdReward;

    template <class V>
    void Fields(V& v) {
        // The visitor sees the string and not the member's name, so renaming a member changes
        // nothing for it, while a changed string is a different key.
        v("_swipeController", _swipeController);
        v("_leftButton", _leftButton);
        v("_rightButton", _rightButton);
        v("_locomotives", _locomotives);
        v("_cameraTransorm", _cameraTransorm);
        v("_tapToRunTransform", _tapToRunTransform);
        v("_locomotiveNameText", _locomotiveNameText);
        v("_locomotiveLockedText", _locomotiveLockedText);
        v("_locomotiveLockedIcon", _locomotiveLockedIcon);
        v("_levelNumText", _levelNumText);
        v("_dataLocomotives", _dataLocomotives);
        v("_upgradeCardsPanel", _upgradeCardsPanel);
        v("_defeatBossText", _defeatBossText);
        v("_waveCountText", _waveCountText);
        v("_locomotiveScales", _locomotiveScales);
    }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    int CurrentLocomotive() const { return _currentLocomotive; }
    bool IsAdUpgradeReceived() const { return _isAdUpgradeReceived; }

private:
    void SaveData();
    // The parameter has the type SwipeController::onSwipe carries, a unit vector such as {1, 0}
    // for right or {-1, 0} for left.
    void ChangeLocomotiveHandler(Vec2 direction);
    void ChangeLocomotive(int side);
    void UpdateLocomotives();
    void EnableLocomotives();
    void ScaleLocomotives();
    void StartLevel();
    void UpdateCards();
    void UpdateAdToUpgradeCards(int money);
    Routine SetAdToUpgradeCardsAfterDelay();
    void SetAdToUpgradeCards();
    void ShowAd(UpgradeCard* card);
    void ShowAdReward();
    bool IsLocked(int index) const;

    Ref<SwipeController> _swipeController;
    Ref<Button> _leftButton;
    Ref<Button> _rightButton;
    std::vector<Ref<LocomotiveVisualizer>> _locomotives;
    Ref<Transform> _cameraTransorm;
    Ref<RectTransform> _tapToRunTransform;
    Ref<Text> _locomotiveNameText;
    Ref<Text> _locomotiveLockedText;
    Ref<Image> _locomotiveLockedIcon;
    Ref<Text> _levelNumText;
    // Plain pointers that own nothing, so the records must outlive their use here.
    std::vector<const DataLocomotive*> _dataLocomotives;
    Ref<UpgradeCardsPanel> _upgradeCardsPanel;
    Ref<Text> _defeatBossText;
    Ref<Text> _waveCountText;
    std::vector<float> _locomotiveScales;

    int _currentLocomotive = 0;
    Ref<UpgradeCard> _adInvokerCard;
    bool _isAdUpgradeReceived = false;
    bool _levelStarting = false;
    // Weak, so this link does not keep the record alive; lock() gives null once it is gone.
    std::weak_ptr<GameData> _subscribedRecord;
};

}  // namespace petri

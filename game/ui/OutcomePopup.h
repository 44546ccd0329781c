#pragma once
#include <functional>
#include <string>

#include "engine/assets/FieldComponent.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace petri {

// What the win and lose popups share: the end of the level, the coins label and the ways out,
// each of which may first ask the level for an interstitial.
class OutcomePopup : public FieldComponent<OutcomePopup> {
public:
    using Continuation = std::function<void()>;

    template <class V>
    void Fields(V& v) {
        v("_homeBtn", _homeBtn);
        v("_moneyEarnedText", _moneyEarnedText);
        v("_levelText", _levelText);
        v("_isTutorial", _isTutorial);
    }

    // Asks the level for the reward advertisement.
    void ShowAd() { onShowRewardAd.Invoke(); }
    // The reward advertisement failed.
    virtual void ResetMultiplier() {}
    virtual void ReturnToMenu() = 0;

    Event<> onShowRewardAd;
    // A placement and what to do once the interstitial has closed.
    Event<const std::string&, const Continuation&> onShowInterstitial;
    // Set by a popup that can multiply its reward; the level calls it when the advertisement paid.
    Continuation onIncreaseReward;

protected:
    void Awake() override;
    // Labels, activation and the level's end.
    void Present(const std::string& levelCaption);
    // Loads the scene, after an interstitial under placement unless skipAd or none may show.
    void Leave(int scene, const std::string& placement, bool skipAd);

    bool _isTutorial = false;

private:
    Ref<Button> _homeBtn;
    Ref<Text> _moneyEarnedText;
    Ref<Text> _levelText;
};

}  // namespace petri

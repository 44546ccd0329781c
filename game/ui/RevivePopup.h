#pragma once
#include "engine/assets/FieldComponent.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace petri {

// The offer to bring the locomotive back for an advertisement, counting down in game time.
class RevivePopup : public FieldComponent<RevivePopup> {
public:
    template <class V>
    void Fields(V& v) {
        v("_reviveProgress", _reviveProgress);
        v("_adButton", _adButton);
        v("_backButton", _backButton);
        v("_reviveCounter", _reviveCounter);
        v("_backButtonText", _backButtonText);
        v("_reviveTime", _reviveTime);
        v("_backButtonShowTime", _backButtonShowTime);
        v("_backButtonFadeInTime", _backButtonFadeInTime);
    }

    void Awake() override;
    void Show();
    void Hide();

    float ReviveTimeLeft() const { return _reviveTimeLeft; }

    // The player accepted.
    Event<> onShowAd;
    // The player declined or the time ran out; at most once per offer.
    Event<> onSkipRevive;

private:
    Routine Countdown();
    void ShowTimeLeft();
    void RevealBackButton();
    void Answer(const Event<>& answer);

    Ref<Image> _reviveProgress;
    Ref<Button> _adButton;
    Ref<Button> _backButton;
    Ref<Text> _reviveCounter;
    Ref<Text> _backButtonText;
    int _reviveTime = 5;
    int _backButtonShowTime = 3;
    float _backButtonFadeInTime = 0.5f;
    float _reviveTimeLeft = 0;
    RoutineHandle _reviveCoroutine;
};

}  // namespace petri

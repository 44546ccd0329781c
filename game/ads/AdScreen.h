#pragma once
#include <functional>
#include <string>

#include "engine/assets/FieldComponent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/AdCountdown.h"
#include "game/ads/AdShowResult.h"

namespace petri {

// The full-screen overlay every request of the ad manager passes through: a short loading pause,
// then either the ad facade takes over or a simulated advertisement plays with a countdown, a skip
// button (interstitials) and a close button. Every request reports exactly one result.
class AdScreen : public FieldComponent<AdScreen> {
public:
    using ResultCallback = std::function<void(AdShowResult)>;

    // Rewarded: not skippable.
    void ShowBigAd(ResultCallback bigAdResult, const std::string& source, bool simulateFailed);
    // Interstitial: skippable.
    void ShowSmallAd(ResultCallback smallAdResult, const std::string& source, bool simulateFailed, bool timeUnFreeze);
    // The skip and close buttons of the simulated advertisement.
    void SkipAd();
    void CloseAd();

    void Awake() override;
    void OnDestroy() override;

    const AdCountdown& Countdown() const { return _countdown; }

    template <class V>
    void Fields(V& v) {
        v("_adBackground", _adBackground);
        v("_timerText", _timerText);
        v("_skipButton", _skipButton);
        v("_closeAdButton", _closeAdButton);
        v("_bigAdTime", _bigAdTime);
        v("_adSkipTime", _adSkipTime);
        v("_minLoadAdTime", _minLoadAdTime);
        v("_maxLoadAdTime", _maxLoadAdTime);
        v("_useAdDisplayer", _useAdDisplayer);
    }

private:
    void Begin(ResultCallback result, const std::string& source, bool simulateFailed, bool skippable);
    Routine Load(float pause, bool skippable);
    Routine Play(bool skippable);
    void HandOver(bool skippable);
    void Refresh();
    void Report(AdShowResult result);
    void Close(AdShowResult result);

    Ref<GameObject> _adBackground;
    Ref<Text> _timerText;
    Ref<Button> _skipButton;
    Ref<Button> _closeAdButton;
    float _bigAdTime = 5;
    float _adSkipTime = 3;
    float _minLoadAdTime = 0.5f;
    float _maxLoadAdTime = 3;
    bool _useAdDisplayer = true;

    ResultCallback _adResult;
    std::string _source;
    AdCountdown _countdown;
    long _request = 0;
};

}  // namespace petri

#pragma once
#include <functional>
#include <string>

#include "engine/assets/FieldComponent.h"
#include "engine/scene/Ref.h"
#include "game/ads/AdScreen.h"

namespace petri {

// How levels and the menu ask for advertisements: a rewarded request with a success and a failure
// continuation, or an interstitial with one continuation. Exactly one continuation of each request
// runs, on every path, whether or not an advertisement was shown.
class AdManager : public FieldComponent<AdManager> {
public:
    using Callback = std::function<void()>;

    void ShowRewardAd(const std::string& source, Callback recievedCallback, Callback failedCallback = {});
    void ShowInterstitial(const std::string& source, Callback interstisialCallback, bool timeUnFreeze);
    bool CheckInterstitial() const;
    bool CheckInterstitial(int value) const;

    template <class V>
    void Fields(V& v) {
        v("_adScreen", _adScreen);
        v("_alwaysReward", _alwaysReward);
        v("_mainMenuReturnsForInterstitial", _mainMenuReturnsForInterstitial);
    }

private:
    Ref<AdScreen> _adScreen;
    bool _alwaysReward = false;
    int _mainMenuReturnsForInterstitial = 0;
};

}  // namespace petri

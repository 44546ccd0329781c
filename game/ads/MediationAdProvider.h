#pragma once
#include <string>

#include "game/ads/AdProvider.h"
#include "game/ads/sdk/AdInfo.h"
#include "game/ads/sdk/SimulatedNetworkSettings.h"

namespace petri {

// The provider the game uses: it drives the mediation SDK's interstitial, rewarded and banner units,
// keeps one interstitial and one rewarded advertisement loaded at all times, and turns the SDK's
// notifications into provider events. It also holds the SDK key and the simulated network's settings.
class MediationAdProvider : public AdProvider {
public:
    void Initialize() override;
    bool IsAdReady(AdType adType) const override;
    void ShowAd(AdType adType, const std::string& placement) override;
    void HideAd(AdType adType) override;
    void LoadAd(AdType adType) override;

    const std::string& SdkKey() const { return _sdkKey; }
    SimulatedNetworkSettings NetworkSettings() const { return {_fillRate, _loadSeconds, _adSeconds, _skipSeconds}; }

    template <class V>
    void Fields(V& v) {
        AdProvider::Fields(v);
        v("_interstitialAdUnit", _interstitialAdUnit);
        v("_rewardedAdUnit", _rewardedAdUnit);
        v("_bannerAdUnit", _bannerAdUnit);
        v("_sdkKey", _sdkKey);
        v("_fillRate", _fillRate);
        v("_loadSeconds", _loadSeconds);
        v("_adSeconds", _adSeconds);
        v("_skipSeconds", _skipSeconds);
    }

private:
    void OnInterstitialLoaded(const AdInfo& info);
    void OnInterstitialLoadFailed(const std::string& adUnitId, const AdErrorInfo& error);
    void OnInterstitialDisplayed(const AdInfo& info);
    void OnInterstitialDisplayFailed(const AdErrorInfo& error, const AdInfo& info);
    void OnInterstitialHidden(const AdInfo& info);
    void OnRewardedLoaded(const AdInfo& info);
    void OnRewardedLoadFailed(const std::string& adUnitId, const AdErrorInfo& error);
    void OnRewardedDisplayed(const AdInfo& info);
    void OnRewardedDisplayFailed(const AdErrorInfo& error, const AdInfo& info);
    void OnRewardedRevenuePaid(const AdInfo& info);
    void OnRewardedRewardReceived(const AdInfo& info);
    void OnRewardedHidden(const AdInfo& info);

    std::string _interstitialAdUnit;
    std::string _rewardedAdUnit;
    std::string _bannerAdUnit;
    std::string _sdkKey;
    float _fillRate = 1;
    float _loadSeconds = 0.5f;
    float _adSeconds = 5;
    float _skipSeconds = 3;
    bool _isInterReady = false;
    bool _isRvReady = false;
};

}  // namespace petri

/*
 * Callers enter through TryToShowAd and TryToHideAd, which lead to the virtual ShowAd and HideAd
 * that a network provider overrides. Results travel back through the events and the reward flag,
 * which a subclass sets with SetRewardReceived. The timer values are only stored here; AdTimer
 * reads them to pace interstitials.
 */
#pragma once
#include <string>

#include "engine/assets/Asset.h"
#include "engine/core/Event.h"
#include "game/ads/AdType.h"

namespace petri {

// The layer between the ad facade and an advertising network: pacing times, on/off switches and the
// provider events. By itself it reports every kind ready and shows nothing.
class AdProvider : public Asset {
public:
    float GameStartTimer() const { return _gameStartTimer; }
    float InterstitialTimer() const { return _interstitialTimer; }
    float RewardedTimer() const { return _rewardedTimer; }
    bool ShowBannerAtStart() const { return _showBannerAtStart; }
    // Describes the latest attempt only, since TryToShowAd resets it.
    bool IsRewardReceived() const { return _isRewardReceived; }

    virtual void Initialize() {}
    virtual bool IsAdReady(AdType) const { return true; }
    virtual void ShowAd(AdType, const std::string&) {}
    virtual void HideAd(AdType) {}
    virtual void LoadAd(AdType) {}

    void TryToShowAd(AdType adType, const std::string& placement);
    void TryToHideAd(AdType adType) { HideAd(adType); }

    // Raised before ShowAd runs, so it also fires for attempts the provider then refuses.
    Event<AdType, const std::string&> OnTryToShowAd;
    Event<AdType> OnAdLoaded;
    Event<AdType> OnAdLoadFailed;
    Event<AdType, const std::string&> OnAdDisplayed;
    Event<AdType, const std::string&> OnAdDisplayFailed;
    Event<AdType, const std::string&> OnAdClosed;

    template <class V>
    void Fields(V& v) {
        // The timer keys have no leading underscore, unlike the switches below; content must use
        // these exact spellings.
        v("GameStartTimer", _gameStartTimer);
        v("InterstitialTimer", _interstitialTimer);
        v("RewardedTimer", _rewardedTimer);
        v("_isInterstitialEnabled", _isInterstitialEnabled);
        v("_isRewardedEnabled", _isRewardedEnabled);
        v("_isBannerEnabled", _isBannerEnabled);
        v("_showBannerAtStart", _showBannerAtStart);
    }

protected:
    void SetRewardReceived(bool received) { _isRewardReceived = received; }

    float _gameStartTimer = 0;
    float _interstitialTimer = 0;
    float _rewardedTimer = 0;
    // Nothing in this class checks the switches; a subclass has to honour them in its IsAdReady.
    bool _isInterstitialEnabled = true;
    bool _isRewardedEnabled = true;
    bool _isBannerEnabled = true;
    bool _showBannerAtStart = true;

private:
    bool _isRewardReceived = false;
};

}  // namespace petri

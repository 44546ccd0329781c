/*
 * Connects the provider interface to the mediation SDK. Initialize subscribes to the SDK's
 * notifications and requests the first interstitial and rewarded advertisement. A loaded
 * notification sets the ready flag that IsAdReady and ShowAd depend on. A failed load, a failed
 * display or a closing requests the next advertisement and then raises the matching provider
 * event, so the cycle keeps itself going.
 */
#include "game/ads/MediationAdProvider.h"

#include "engine/core/Log.h"
#include "game/ads/sdk/MediationSdk.h"

namespace petri {

void MediationAdProvider::Initialize() {
    MediationSdk& sdk = MediationSdk::Instance();

    // The listeners are added before the first load is requested, so its outcome cannot be missed.
    // The rewarded block below keeps the same order.
    sdk.Interstitial.OnLoaded.Add(this, &MediationAdProvider::OnInterstitialLoaded);
    sdk.Interstitial.OnLoadFailed.Add(this, &MediationAdProvider::OnInterstitialLoadFailed);
    sdk.Interstitial.OnDisplayed.Add(this, &MediationAdProvider::OnInterstitialDisplayed);
    sdk.Interstitial.OnDisplayFailed.Add(this, &MediationAdProvider::OnInterstitialDisplayFailed);
    sdk.Interstitial.OnHidden.Add(this, &MediationAdProvider::OnInterstitialHidden);
    LoadAd(AdType::Interstitial);

    sdk.Rewarded.OnLoaded.Add(this, &MediationAdProvider::OnRewardedLoaded);
    sdk.Rewarded.OnLoadFailed.Add(this, &MediationAdProvider::OnRewardedLoadFailed);
    sdk.Rewarded.OnDisplayed.Add(this, &MediationAdProvider::OnRewardedDisplayed);
    sdk.Rewarded.OnDisplayFailed.Add(this, &MediationAdProvider::OnRewardedDisplayFailed);
    sdk.Rewarded.OnRevenuePaid.Add(this, &MediationAdProvider::OnRewardedRevenuePaid);
    sdk.Rewarded.OnRewardReceived.Add(this, &MediationAdProvider::OnRewardedRewardReceived);
    sdk.Rewarded.OnHidden.Add(this, &MediationAdProvider::OnRewardedHidden);
    LoadAd(AdType::Rewarded);

    // The banner has no ready flag or listeners here; ShowAd and HideAd switch it by its ad unit.
    sdk.CreateBanner(_bannerAdUnit, MediationSdk::BannerPosition::BottomCenter);
}

// The flag is cleared before the request, so the kind counts as not ready until its loaded
// notification arrives. Kinds other than rewarded and interstitial are ignored.
void MediationAdProvider::LoadAd(AdType adType) {
    if (adType == AdType::Rewarded) {
        _isRvReady = false;
        MediationSdk::Instance().LoadRewardedAd(_rewardedAdUnit);
    } else if (adType == AdType::Interstitial) {
        _isInterReady = false;
        MediationSdk::Instance().LoadInterstitial(_interstitialAdUnit);
    }
}

// A loaded advertisement whose switch is off still answers false, although loading carries on. A
// banner depends on its switch alone. All is not a kind that can be checked, so it logs a warning
// and answers false.
bool MediationAdProvider::IsAdReady(AdType adType) const {
    switch (adType) {
        case AdType::All: Log::Warning("Wrong type to check"); return false;
        case AdType::Interstitial: return _isInterReady && _isInterstitialEnabled;
        case AdType::Rewarded: return _isRvReady && _isRewardedEnabled;
        case AdType::Banner: return _isBannerEnabled;
        default: return false;
    }
}

void MediationAdProvider::ShowAd(AdType adType, const std::string& placement) {
    // A refusal is silent: no event follows, so a caller waiting for a closing must check
    // IsAdReady first.
    if (!IsAdReady(adType)) return;
    MediationSdk& sdk = MediationSdk::Instance();
    switch (adType) {
        case AdType::Interstitial: sdk.ShowInterstitial(_interstitialAdUnit, placement); break;
        case AdType::Rewarded:
            // TryToShowAd has already cleared the flag; repeating it covers direct calls to
            // ShowAd.
            SetRewardReceived(false);
            sdk.ShowRewardedAd(_rewardedAdUnit, placement);
            break;
        case AdType::Banner: sdk.ShowBanner(_bannerAdUnit); break;
        default: break;
    }
}

void MediationAdProvider::HideAd(AdType adType) {
    if (adType == AdType::Banner) MediationSdk::Instance().HideBanner(_bannerAdUnit);
}

void MediationAdProvider::OnInterstitialLoaded(const AdInfo&) {
    _isInterReady = true;
    OnAdLoaded.Invoke(AdType::Interstitial);
}

// Load failures are retried at once and without limit; the network answers in a later frame.
void MediationAdProvider::OnInterstitialLoadFailed(const std::string&, const AdErrorInfo&) {
    LoadAd(AdType::Interstitial);
    OnAdLoadFailed.Invoke(AdType::Interstitial);
}

void MediationAdProvider::OnInterstitialDisplayed(const AdInfo& info) { OnAdDisplayed.Invoke(AdType::Interstitial, info.Placement); }

void MediationAdProvider::OnInterstitialDisplayFailed(const AdErrorInfo&, const AdInfo& info) {
    LoadAd(AdType::Interstitial);
    OnAdDisplayFailed.Invoke(AdType::Interstitial, info.Placement);
}

void MediationAdProvider::OnInterstitialHidden(const AdInfo& info) {
    // The reload comes before the event, so listeners already see the used advertisement as not
    // ready.
    LoadAd(AdType::Interstitial);
    OnAdClosed.Invoke(AdType::Interstitial, info.Placement);
}

void MediationAdProvider::OnRewardedLoaded(const AdInfo&) { _isRvReady = true; }

void MediationAdProvider::OnRewardedLoadFailed(const std::string&, const AdErrorInfo&) {
    LoadAd(AdType::Rewarded);
    OnAdLoadFailed.Invoke(AdType::Rewarded);
}

void MediationAdProvider::OnRewardedDisplayed(const AdInfo& info) { OnAdDisplayed.Invoke(AdType::Rewarded, info.Placement); }

void MediationAdProvider::OnRewardedDisplayFailed(const AdErrorInfo&, const AdInfo& info) {
    LoadAd(AdType::Rewarded);
    OnAdDisplayFailed.Invoke(AdType::Rewarded, info.Placement);
}

void MediationAdProvider::OnRewardedRevenuePaid(const AdInfo&) { SetRewardReceived(false); }

// Only records the reward; listeners learn of the closing separately, from the hidden
// notification.
void MediationAdProvider::OnRewardedRewardReceived(const AdInfo&) { SetRewardReceived(true); }

void MediationAdProvider::OnRewardedHidden(const AdInfo& info) {
    // LoadAd does not touch the reward flag, so listeners to the closing can still read it through
    // IsRewardReceived.
    LoadAd(AdType::Rewarded);
    OnAdClosed.Invoke(AdType::Rewarded, info.Placement);
}

}  // namespace petri

/*
 * Measures real time since the last restart and compares it with a wait taken from the provider.
 * Initialize starts the first wait, and each closed interstitial or rewarded advertisement starts
 * another.
 */
#include "game/ads/AdTimer.h"

#include "engine/scene/Time.h"
#include "game/ads/AdDisplayer.h"
#include "game/ads/AdProvider.h"

namespace petri {

void AdTimer::Initialize(const AdProvider& provider) {
    // Drops an earlier subscription first, so initializing again cannot leave two.
    Shutdown();
    _subscription = AdDisplayer::OnAdClosed.Add(&AdTimer::OnAdClosed);
    // Kept as a pointer, so the provider must live until Shutdown.
    _adProvider = &provider;
    _lastAdDisplayedTime = Time::UnscaledSecondsPrecise();
    _currentTimerValue = provider.GameStartTimer();
}

void AdTimer::Shutdown() {
    if (_subscription) AdDisplayer::OnAdClosed.Remove(*_subscription);
    _subscription.reset();
    _adProvider = nullptr;
    _currentTimerValue = 0;
    // The lowest time with a zero wait lets interstitials through.
    _lastAdDisplayedTime = std::numeric_limits<double>::lowest();
}

void AdTimer::OnAdClosed(AdType adType, const std::string&) {
    if (!_adProvider) return;
    switch (adType) {
        case AdType::Interstitial: _currentTimerValue = _adProvider->InterstitialTimer(); break;
        case AdType::Rewarded: _currentTimerValue = _adProvider->RewardedTimer(); break;
        // Other kinds, such as banners, leave the running wait untouched.
        default: return;
    }
    _lastAdDisplayedTime = Time::UnscaledSecondsPrecise();
}

// After a closing at 100 s with a 30 s wait, this turns true at about 130 s.
bool AdTimer::CanShowInterstitial() {
    // The margin keeps a wait that ends exactly on a frame from being lost to rounding.
    return Time::UnscaledSecondsPrecise() - _lastAdDisplayedTime >= _currentTimerValue - 1e-6;
}

}  // namespace petri

/*
 * Turns ad requests from levels and menus into ad screen requests, or answers them at once. A
 * request reaches the screen only when the facade is initialized and has that kind ready;
 * otherwise the caller's continuation runs before the method returns. Pacing is separate: the
 * CheckInterstitial overloads ask AdTimer, and ShowInterstitial does not call them.
 */
#include "game/ads/AdManager.h"

#include "engine/core/Log.h"
#include "game/ads/AdDisplayer.h"
#include "game/ads/AdScreen.h"
#include "game/ads/AdTimer.h"

namespace petri {
namespace {

void Run(const AdManager::Callback& callback) {
    if (callback) callback();
}

}  // namespace

// The continuations travel with their request, so a request that replaces an unfinished one cannot
// run the earlier caller's continuation, nor lose its own.
void AdManager::ShowRewardAd(const std::string& source, Callback recievedCallback, Callback failedCallback) {
    if (AdDisplayer::IsInitialized() && AdDisplayer::IsAdReady(AdType::Rewarded)) {
        // The shortcut still needs a ready rewarded advertisement; without one the request ends in
        // the failure continuation.
        if (_alwaysReward) {
            Run(recievedCallback);
            return;
        }
        if (_adScreen) {
            _adScreen->ShowBigAd(
                [received = std::move(recievedCallback), failed = std::move(failedCallback)](AdShowResult result) {
                    // Only Finished earns the reward; Skipped and Failed both run the failure
                    // continuation.
                    Run(result == AdShowResult::Finished ? received : failed);
                },
                source, false);
            return;
        }
        Log::Error("The ad manager \"{}\" has no ad screen.", gameObject().Name());
    }
    // The callbacks are moved only in the branch that returns, so this one is still intact here.
    Run(failedCallback);
}

void AdManager::ShowInterstitial(const std::string& source, Callback interstisialCallback, bool timeUnFreeze) {
    if (!_alwaysReward && AdDisplayer::IsInitialized() && AdDisplayer::IsAdReady(AdType::Interstitial)) {
        if (_adScreen) {
            _adScreen->ShowSmallAd([callback = std::move(interstisialCallback)](AdShowResult) { Run(callback); }, source,
                                   false, timeUnFreeze);
            return;
        }
        Log::Error("The ad manager \"{}\" has no ad screen.", gameObject().Name());
    }
    Run(interstisialCallback);
}

bool AdManager::CheckInterstitial() const { return AdTimer::CanShowInterstitial(); }

// With a threshold of 3, a value of 2 is refused outright, while 3 leaves the decision to the
// timer.
bool AdManager::CheckInterstitial(int value) const {
    return value >= _mainMenuReturnsForInterstitial && AdTimer::CanShowInterstitial();
}

}  // namespace petri

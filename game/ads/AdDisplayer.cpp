/*
 * Stands between the game and the ad provider: it passes on show requests and holds the callbacks
 * to run once the ad is over. Start must come first, since it hooks up the provider's events and
 * the requests are refused until then. A callback is stored only if its ad was ready, and the
 * closing or failure event later releases it through OnAdvertisementClosed. OnDestroy undoes the
 * hooks and drops callbacks still waiting.
 */
#include "game/ads/AdDisplayer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "game/ads/AdTimer.h"

namespace petri {

void AdDisplayer::Start() {
    transform().SetParent(nullptr, true);
    _active = this;
    _onRewardedClosedActions.Clear();
    _onIntestitialClosedActions.Clear();
    _interBlockersCount = 0;
    // Content hands assets out read-only, but the provider and the sender carry the run's advertising
    // state (readiness, reward, events), as the one live instance of each.
    _provider = const_cast<AdProvider*>(_currentAdProvider);
    _sender = const_cast<AdEventSender*>(_currentEventSender);

    if (_provider) {
        _provider->Initialize();
        AdTimer::Initialize(*_provider);
        _provider->OnAdClosed.Add(this, &AdDisplayer::OnAdvertisementClosed);
        // A failed display shares the closing handler, so callers waiting for the end of an ad are
        // released even if it did not appear.
        _provider->OnAdDisplayFailed.Add(this, &AdDisplayer::OnAdvertisementClosed);
    } else {
        Log::Error("There`s no AdProvider for Ad Displayer!");
    }
    if (_sender) _sender->Initialize();
    else Log::Error("There`s no EventSender for Ad Displayer!");

    _isInitialized = true;
    // Has to follow the line that sets _isInitialized, because SetBannerState does nothing before
    // it.
    if (_provider) SetBannerState(_provider->ShowBannerAtStart(), "ad_in_gameplay_window");
}

void AdDisplayer::OnDestroy() {
    if (_active != this) return;
    if (_provider) {
        AdTimer::Shutdown();
        _provider->OnAdClosed.Remove(this, &AdDisplayer::OnAdvertisementClosed);
        _provider->OnAdDisplayFailed.Remove(this, &AdDisplayer::OnAdvertisementClosed);
    }
    // The facade started the sender, so it ends it; nothing may call into a provider that is gone.
    if (_sender) _sender->Shutdown();
    _onRewardedClosedActions.Clear();
    _onIntestitialClosedActions.Clear();
    _provider = nullptr;
    _sender = nullptr;
    _isInitialized = false;
    _active = nullptr;
}

bool AdDisplayer::ShowInterstitial(const std::string& placement, const std::vector<Action<>>& actionsOnInterstitialClosed) {
    if (!_provider || !_isInitialized || _interBlockersCount > 0 || !AdTimer::CanShowInterstitial()) return false;
    // Readiness is read before the request, which may change it. The request goes out even when no
    // ad is ready, but then the callbacks are not stored and the caller gets false.
    const bool ready = _provider->IsAdReady(AdType::Interstitial);
    if (ready) _onIntestitialClosedActions.AddRange(actionsOnInterstitialClosed);
    _provider->TryToShowAd(AdType::Interstitial, placement);
    return ready;
}

bool AdDisplayer::ShowRewarded(const std::string& placement, const std::vector<Action<bool>>& actionsOnRewardedClosed) {
    // Neither the blockers nor AdTimer are consulted here; they hold back interstitials only.
    if (!_provider || !_isInitialized) return false;
    const bool ready = _provider->IsAdReady(AdType::Rewarded);
    if (ready) _onRewardedClosedActions.AddRange(actionsOnRewardedClosed);
    _provider->TryToShowAd(AdType::Rewarded, placement);
    return ready;
}

void AdDisplayer::SetBannerState(bool isEnabled, const std::string& placement) {
    if (!_provider || !_isInitialized) return;
    if (isEnabled) _provider->TryToShowAd(AdType::Banner, placement);
    else _provider->TryToHideAd(AdType::Banner);
}

void AdDisplayer::SetInterstitialIsBlocked(bool isBlocked) {
    // Counts blockers, so two blocks need two releases. The floor at 0 discards a surplus release:
    // from 0 it stays 0, and the next block still gives 1.
    _interBlockersCount = std::max(0, _interBlockersCount + (isBlocked ? 1 : -1));
}

bool AdDisplayer::IsAdReady(AdType type) { return _provider && _provider->IsAdReady(type); }

bool AdDisplayer::IsRewardReceived() { return _provider && _provider->IsRewardReceived(); }

void AdDisplayer::OnAdvertisementClosed(AdType adType, const std::string& placement) {
    // Listeners of the event hear of the closing before the stored callbacks run. Interstitial
    // callbacks then run at once, rewarded ones a frame later.
    OnAdClosed.Invoke(adType, placement);
    if (adType == AdType::Rewarded) StartRoutine(InvokeRewardedActionsNextFrame());
    else if (adType == AdType::Interstitial) _onIntestitialClosedActions.Invoke(true);
}

// A reward notification that arrives together with the closing is counted this way.
Routine AdDisplayer::InvokeRewardedActionsNextFrame() {
    co_await NextFrame();
    // The reward is read after the wait and the callbacks share that one answer. Passing true
    // empties the set, so they do not run again for the next ad.
    _onRewardedClosedActions.Invoke(IsRewardReceived(), true);
}

}  // namespace petri

/*
 * Simulates an ad network with timed notifications in place of real requests. Load marks a unit as
 * loaded or failed after a delay, Show uses up the loaded ad and puts it in _showing, and Finish
 * clears that and tells the listeners. In interactive mode RunCountdown ticks the ad until SkipAd
 * or CloseAd ends it; otherwise Show queues the ending itself. Outcomes are reported through
 * Notify, so a caller never gets its event from inside its own request.
 */
#include "game/ads/sdk/MediationSdk.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/ads/sdk/NetworkAdScreen.h"

namespace petri {
namespace {

const AdErrorInfo kNotInitialized{-1, "The SDK is not initialised"};
const AdErrorInfo kNoFill{204, "No fill"};
const AdErrorInfo kNotReady{-24, "The advertisement is not ready"};
const AdErrorInfo kAlreadyShowing{-23, "Another advertisement is on screen"};

}  // namespace

MediationSdk& MediationSdk::Instance() {
    if (!_instance) {
        GameObject& object = GameObject::Create("MediationSdk");
        World::Instance().DontDestroyOnLoad(object);
        _instance = &object.AddComponent<MediationSdk>();
    }
    return *_instance;
}

MediationSdk::~MediationSdk() {
    // The check keeps a component that is not the registered one from clearing the pointer. Once
    // cleared, the next Instance call creates a new object.
    if (_instance == this) _instance = nullptr;
}

void MediationSdk::SetInteractive(bool interactive) {
    _interactive = interactive;
    // The screen is built once and kept when interactive mode is switched off; its Refresh then
    // hides the full-screen part.
    if (_interactive && !_screen) _screen = &NetworkAdScreen::Build(*this);
}

void MediationSdk::InitializeSdk() {
    if (AcceptsRequests()) return;
    if (_sdkKey.empty()) {
        Log::Error("The mediation SDK has no SDK key; it stays uninitialised.");
        return;
    }
    // Set before the notification is queued, so AcceptsRequests is already true: a second call
    // returns early, and loads may be requested before OnSdkInitialized arrives.
    _initializing = true;
    Notify(0, [this] {
        _initializing = false;
        _initialized = true;
        OnSdkInitialized.Invoke();
    });
}

void MediationSdk::Load(const std::string& adUnitId, FullscreenEvents& events) {
    if (!AcceptsRequests()) {
        Notify(0, [&events, adUnitId] { events.OnLoadFailed.Invoke(adUnitId, kNotInitialized); });
        return;
    }
    Unit& unit = _units[adUnitId];
    // A repeated request joins the pending one, and a single event answers both.
    if (unit.loading) return;
    // An ad that is still unused is announced again without a new draw, so the caller gets an
    // answer and the ad is not replaced.
    if (unit.loaded) {
        Notify(0, [&events, adUnitId] { events.OnLoaded.Invoke(AdInfo{adUnitId, {}}); });
        return;
    }
    unit.loading = true;
    Notify(_settings.LoadSeconds, [this, &events, adUnitId] {
        Unit& loaded = _units[adUnitId];
        loaded.loading = false;
        loaded.loaded = Fills();
        if (loaded.loaded) events.OnLoaded.Invoke(AdInfo{adUnitId, {}});
        else events.OnLoadFailed.Invoke(adUnitId, kNoFill);
    });
}

void MediationSdk::Show(const std::string& adUnitId, const std::string& placement, bool rewarded) {
    FullscreenEvents& events = rewarded ? Rewarded : Interstitial;
    const AdInfo info{adUnitId, placement};
    // The first matching reason wins: not initialised, then another ad on screen, then not loaded.
    // An unknown unit id gets a fresh, unloaded entry from the map and so counts as not ready.
    const AdErrorInfo* refusal = !AcceptsRequests()           ? &kNotInitialized
                                 : _showing                    ? &kAlreadyShowing
                                 : !_units[adUnitId].loaded    ? &kNotReady
                                                               : nullptr;
    if (refusal) {
        Notify(0, [&events, info, error = *refusal] { events.OnDisplayFailed.Invoke(error, info); });
        return;
    }
    // A loaded ad serves one showing; the unit must be loaded again before the next. Setting
    // _showing here, not in the notification, makes a second Show in the same frame fail with
    // kAlreadyShowing.
    _units[adUnitId].loaded = false;
    _showing = ShownAd{info, rewarded, {}, ++_lastSerial};
    _showing->Countdown.Begin(_settings.AdSeconds, _settings.SkipSeconds, true);
    Notify(0, [&events, info] {
        events.OnDisplayed.Invoke(info);
        events.OnRevenuePaid.Invoke(info);
    });
    // Without a player nobody can press a button, so the ad is finished as watched by a queued
    // notification.
    if (_interactive) _countdown = StartRoutine(RunCountdown());
    else Notify(0, [this, serial = _lastSerial] { Finish(serial, true); });
}

void MediationSdk::SkipAd() {
    if (!_showing || !_showing->Countdown.IsSkipVisible()) return;
    // Stopped now because Finish comes in a later frame, and the countdown must not tick on in
    // between.
    StopRoutine(_countdown);
    Notify(0, [this, serial = _showing->Serial] { Finish(serial, false); });
}

void MediationSdk::CloseAd() {
    if (!_showing || !_showing->Countdown.IsCloseVisible()) return;
    Notify(0, [this, serial = _showing->Serial] { Finish(serial, true); });
}

Routine MediationSdk::RunCountdown() {
    while (_showing && _showing->Countdown.IsRunning()) {
        co_await WaitForSecondsRealtime(1);
        // The ad may have ended during the one-second wait, so _showing is tested again before it
        // is used.
        if (_showing) _showing->Countdown.Tick();
    }
}

void MediationSdk::Finish(long serial, bool watched) {
    // The serial guards against late endings. If Close is pressed twice before the first Finish
    // runs, two calls with serial 5 are queued; the second finds no ad, or a newer one with serial
    // 6, and leaves it alone.
    if (!_showing || _showing->Serial != serial) return;
    const ShownAd ad = *_showing;
    // Cleared before the events, with a copy kept for them, so a listener can show the next ad
    // from its handler. The reward is announced before OnHidden, so it is known by the time the ad
    // is reported closed.
    _showing.reset();
    FullscreenEvents& events = ad.Rewarded ? Rewarded : Interstitial;
    if (ad.Rewarded && watched) events.OnRewardReceived.Invoke(ad.Info);
    events.OnHidden.Invoke(ad.Info);
}

void MediationSdk::CreateBanner(const std::string& adUnitId, BannerPosition) {
    // Replaces any earlier banner; the new one starts unloaded and hidden, and needs both a fill
    // and ShowBanner to be visible.
    _banner = BannerUnit{adUnitId};
    if (AcceptsRequests()) LoadBanner();
    else Notify(0, [this, adUnitId] { Banner.OnLoadFailed.Invoke(adUnitId, kNotInitialized); });
}

// Like a real network, the banner keeps asking until it gets an advertisement.
void MediationSdk::LoadBanner() {
    Notify(_settings.LoadSeconds, [this] {
        if (!_banner) return;
        _banner->loaded = Fills();
        if (_banner->loaded) {
            Banner.OnLoaded.Invoke(AdInfo{_banner->id, {}});
        } else {
            Banner.OnLoadFailed.Invoke(_banner->id, kNoFill);
            // The retry goes through Notify again, so each attempt waits LoadSeconds and the calls
            // do not nest.
            LoadBanner();
        }
    });
}

void MediationSdk::SetBannerShown(const std::string& adUnitId, bool shown) {
    if (_banner && _banner->id == adUnitId) _banner->shown = shown;
}

bool MediationSdk::IsBannerVisible() const { return _banner && _banner->loaded && _banner->shown; }

// The comparison is strict: with a FillRate of 0.8, a draw of 0.79 fills and 0.8 does not.
bool MediationSdk::Fills() { return _random.NextDouble() < _settings.FillRate; }

void MediationSdk::Notify(double delaySeconds, std::function<void()> notification) {
    StartRoutine(Deliver(delaySeconds, std::move(notification)));
}

// The parameters are taken by value because the coroutine outlives the call; references to the
// caller's arguments would dangle after the first wait.
Routine MediationSdk::Deliver(double delaySeconds, std::function<void()> notification) {
    co_await WaitForSecondsRealtime(std::max(0.0, delaySeconds));
    notification();
}

}  // namespace petri

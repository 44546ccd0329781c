#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/ads/AdCountdown.h"
#include "game/ads/sdk/AdInfo.h"
#include "game/ads/sdk/SimulatedNetworkSettings.h"

namespace petri {

// The ad-mediation SDK, played by a simulated network: units load with the configured fill rate and
// load time, and every notification arrives on the main thread in a later frame. When interactive, a
// full-screen advertisement stays on screen with its countdown until it is skipped or closed, and a
// rewarded one grants its reward only when watched to the end; otherwise (headless runs) every
// advertisement is watched to the end at once.
class NetworkAdScreen;

class MediationSdk : public Component {
public:
    enum class BannerPosition { BottomCenter };

    struct FullscreenEvents {
        Event<const AdInfo&> OnLoaded;
        Event<const std::string&, const AdErrorInfo&> OnLoadFailed;
        Event<const AdInfo&> OnDisplayed;
        Event<const AdErrorInfo&, const AdInfo&> OnDisplayFailed;
        Event<const AdInfo&> OnRevenuePaid;
        Event<const AdInfo&> OnRewardReceived;  // rewarded only
        Event<const AdInfo&> OnHidden;
    };
    struct BannerEvents {
        Event<const AdInfo&> OnLoaded;
        Event<const std::string&, const AdErrorInfo&> OnLoadFailed;
    };

    // The advertisement on screen.
    struct ShownAd {
        AdInfo Info;
        bool Rewarded = false;
        AdCountdown Countdown;
        long Serial = 0;
    };

    // The world's SDK, created on first use on an object that survives scene loads.
    static MediationSdk& Instance();
    ~MediationSdk() override;

    // Interactive: advertisements play on the screen of NetworkAdScreen, built on first use.
    void SetInteractive(bool interactive);
    bool IsInteractive() const { return _interactive; }

    void SetSdkKey(const std::string& key) { _sdkKey = key; }
    void SetNetworkSettings(const SimulatedNetworkSettings& settings) { _settings = settings; }
    void InitializeSdk();
    bool IsInitialized() const { return _initialized; }
    Event<> OnSdkInitialized;

    void LoadInterstitial(const std::string& adUnitId) { Load(adUnitId, Interstitial); }
    void ShowInterstitial(const std::string& adUnitId, const std::string& placement) { Show(adUnitId, placement, false); }
    void LoadRewardedAd(const std::string& adUnitId) { Load(adUnitId, Rewarded); }
    void ShowRewardedAd(const std::string& adUnitId, const std::string& placement) { Show(adUnitId, placement, true); }
    FullscreenEvents Interstitial;
    FullscreenEvents Rewarded;

    void CreateBanner(const std::string& adUnitId, BannerPosition position);
    void ShowBanner(const std::string& adUnitId) { SetBannerShown(adUnitId, true); }
    void HideBanner(const std::string& adUnitId) { SetBannerShown(adUnitId, false); }
    // A created banner that has an advertisement and is shown.
    bool IsBannerVisible() const;
    BannerEvents Banner;

    const ShownAd* Showing() const { return _showing ? &*_showing : nullptr; }
    // The buttons of the advertisement on screen: skip once the countdown allows it (no reward),
    // close once it has run out (the reward, for a rewarded one).
    void SkipAd();
    void CloseAd();

private:
    struct Unit {
        bool loaded = false;
        bool loading = false;
    };
    struct BannerUnit {
        std::string id;
        bool loaded = false;
        bool shown = false;
    };

    bool AcceptsRequests() const { return _initializing || _initialized; }
    void Load(const std::string& adUnitId, FullscreenEvents& events);
    void Show(const std::string& adUnitId, const std::string& placement, bool rewarded);
    void LoadBanner();
    void SetBannerShown(const std::string& adUnitId, bool shown);
    bool Fills();
    // Delivers after the delay in real seconds, never in the current frame.
    void Notify(double delaySeconds, std::function<void()> notification);
    Routine Deliver(double delaySeconds, std::function<void()> notification);
    Routine RunCountdown();
    // Ends the advertisement of that serial, if it is still on screen.
    void Finish(long serial, bool watched);

    static inline MediationSdk* _instance = nullptr;

    bool _interactive = false;
    Ref<NetworkAdScreen> _screen;
    std::string _sdkKey;
    SimulatedNetworkSettings _settings;
    bool _initializing = false;
    bool _initialized = false;
    SystemRandom _random{Random::NextSeed()};
    std::map<std::string, Unit> _units;
    std::optional<BannerUnit> _banner;
    std::optional<ShownAd> _showing;
    long _lastSerial = 0;
    RoutineHandle _countdown;
};

}  // namespace petri

#pragma once
#include <string>

#include "engine/assets/Asset.h"
#include "game/ads/AdType.h"

namespace petri {

class AdProvider;

// Listens to the ad events of the current provider and of the facade; this base only writes
// development log lines about them.
class AdEventSender : public Asset {
public:
    ~AdEventSender() override { Shutdown(); }

    // Subscribes to the current provider's events and to the facade's closings; nothing without a
    // provider.
    void Initialize();
    // Removes the subscriptions made by Initialize; safe to repeat.
    void Shutdown();

    virtual void OnTryToShowAd(AdType adType, const std::string& placement);
    virtual void OnAdLoaded(AdType adType);
    virtual void OnAdLoadFailed(AdType adType);
    virtual void OnAdClosed(AdType adType, const std::string& placement);
    virtual void OnAdDisplayed(AdType adType, const std::string& placement);
    virtual void OnAdDisplayFailed(AdType adType, const std::string& placement);

    template <class V>
    void Fields(V& v) {
        v("_logInDebugConsole", _logInDebugConsole);
    }

protected:
    bool _logInDebugConsole = true;

private:
    AdProvider* _provider = nullptr;
};

}  // namespace petri

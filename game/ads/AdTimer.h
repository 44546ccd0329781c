#pragma once
#include <limits>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "game/ads/AdType.h"

namespace petri {

class AdProvider;

// Paces interstitials: after start-up and after every closed interstitial or rewarded advertisement,
// none is let through until the provider's time for that case has passed. Time is the engine's real
// clock, which follows the wall clock in play and the fixed frame time in headless runs.
class AdTimer {
public:
    static void Initialize(const AdProvider& provider);
    // Unsubscribes and returns to the state before Initialize.
    static void Shutdown();
    static void OnAdClosed(AdType adType, const std::string& placement);
    static bool CanShowInterstitial();

private:
    static inline const AdProvider* _adProvider = nullptr;
    static inline float _currentTimerValue = 0;
    static inline double _lastAdDisplayedTime = std::numeric_limits<double>::lowest();
    static inline std::optional<Event<AdType, const std::string&>::Key> _subscription;
};

}  // namespace petri

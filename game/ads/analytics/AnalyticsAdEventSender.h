#pragma once
#include "game/ads/analytics/AdEventSender.h"

namespace petri {

// The sender the game uses: the log lines of the base, and the ad events turned into analytics events.
class AnalyticsAdEventSender : public AdEventSender {
public:
    void OnTryToShowAd(AdType adType, const std::string& placement) override;
    void OnAdClosed(AdType adType, const std::string& placement) override;
    void OnAdDisplayed(AdType adType, const std::string& placement) override;
};

}  // namespace petri

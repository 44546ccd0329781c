/*
 * Adds analytics to the logging sender: each override calls the base for its log line, then
 * reports through AnalyticsManager with the network state of that moment. Load events and display
 * failures keep the base behaviour and are only logged.
 */
#include "game/ads/analytics/AnalyticsAdEventSender.h"

#include "engine/platform/Reachability.h"
#include "game/ads/AdDisplayer.h"
#include "game/ads/analytics/AnalyticsManager.h"

namespace petri {
namespace {

// Banners have no start or watch of their own.
bool IsFullScreen(AdType adType) { return adType == AdType::Interstitial || adType == AdType::Rewarded; }

}  // namespace

void AnalyticsAdEventSender::OnTryToShowAd(AdType adType, const std::string& placement) {
    AdEventSender::OnTryToShowAd(adType, placement);
    // Availability is judged when a show is attempted, whether or not the ad then appears.
    const auto result = AdDisplayer::IsAdReady(adType) ? AdAvailabilityResult::Success : AdAvailabilityResult::Not_available;
    AnalyticsManager::AdsAvailable(adType, placement, result, Reachability::HasNetworkAccess());
}

void AnalyticsAdEventSender::OnAdDisplayed(AdType adType, const std::string& placement) {
    AdEventSender::OnAdDisplayed(adType, placement);
    if (IsFullScreen(adType)) AnalyticsManager::AdsStart(adType, placement, AdStartResult::Start, Reachability::HasNetworkAccess());
}

void AnalyticsAdEventSender::OnAdClosed(AdType adType, const std::string& placement) {
    AdEventSender::OnAdClosed(adType, placement);
    if (!IsFullScreen(adType)) return;
    AdWatchResult result = AdWatchResult::Watched;
    // An interstitial keeps Watched; for a rewarded ad the reward alone decides, so skipping it
    // before the end gives Canceled.
    if (adType == AdType::Rewarded) result = AdDisplayer::IsRewardReceived() ? AdWatchResult::Clicked : AdWatchResult::Canceled;
    AnalyticsManager::AdsWatch(adType, placement, result, Reachability::HasNetworkAccess());
}

}  // namespace petri

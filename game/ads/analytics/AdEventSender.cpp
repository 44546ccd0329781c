/*
 * Connects a sender to the ad events and writes a log line for each of them while
 * _logInDebugConsole is set. Initialize takes the current provider and subscribes to its events,
 * while closings come from AdDisplayer instead. The stored provider pointer also marks whether the
 * subscriptions exist, and Shutdown relies on it to undo exactly what Initialize did.
 */
#include "game/ads/analytics/AdEventSender.h"

#include "engine/core/Log.h"
#include "game/ads/AdDisplayer.h"
#include "game/ads/AdProvider.h"

namespace petri {
namespace {

constexpr const char* kTag = "<color=#2AEC3A>Ad Analytics:</color>";

}  // namespace

void AdEventSender::Initialize() {
    // Dropping the old subscriptions first keeps a repeated call from handling events twice, and
    // lets the sender move to a different provider.
    Shutdown();
    _provider = AdDisplayer::CurrentAdProvider();
    if (!_provider) return;
    // The handlers are virtual, so a pointer to the base member still calls the override of a
    // derived sender. Each Add here needs its matching Remove in Shutdown.
    _provider->OnAdLoaded.Add(this, &AdEventSender::OnAdLoaded);
    _provider->OnAdLoadFailed.Add(this, &AdEventSender::OnAdLoadFailed);
    _provider->OnAdDisplayed.Add(this, &AdEventSender::OnAdDisplayed);
    _provider->OnAdDisplayFailed.Add(this, &AdEventSender::OnAdDisplayFailed);
    _provider->OnTryToShowAd.Add(this, &AdEventSender::OnTryToShowAd);
    AdDisplayer::OnAdClosed.Add(this, &AdEventSender::OnAdClosed);
}

void AdEventSender::Shutdown() {
    if (!_provider) return;
    _provider->OnAdLoaded.Remove(this, &AdEventSender::OnAdLoaded);
    _provider->OnAdLoadFailed.Remove(this, &AdEventSender::OnAdLoadFailed);
    _provider->OnAdDisplayed.Remove(this, &AdEventSender::OnAdDisplayed);
    _provider->OnAdDisplayFailed.Remove(this, &AdEventSender::OnAdDisplayFailed);
    _provider->OnTryToShowAd.Remove(this, &AdEventSender::OnTryToShowAd);
    AdDisplayer::OnAdClosed.Remove(this, &AdEventSender::OnAdClosed);
    // Clearing the pointer makes a second Shutdown return at once, the one in the destructor
    // included.
    _provider = nullptr;
}

void AdEventSender::OnTryToShowAd(AdType adType, const std::string& placement) {
    if (_logInDebugConsole) Log::Info("{} Trying to show {}. Placement: {}.", kTag, EnumName(adType), placement);
}

void AdEventSender::OnAdLoaded(AdType adType) {
    if (_logInDebugConsole) Log::Info("{} {} loaded.", kTag, EnumName(adType));
}

void AdEventSender::OnAdLoadFailed(AdType adType) {
    if (_logInDebugConsole) Log::Warning("{} {} load failed!", kTag, EnumName(adType));
}

void AdEventSender::OnAdClosed(AdType adType, const std::string& placement) {
    if (!_logInDebugConsole) return;
    std::string line = fmt::format("{} {} is closed. Placement: {}.", kTag, EnumName(adType), placement);
    // Only rewarded ads have a reward to tell about. The answer is read from AdDisplayer while the
    // closing is being handled, so it must still describe this ad at that moment.
    if (adType == AdType::Rewarded)
        line += fmt::format(" Is reward received: {}.", AdDisplayer::IsRewardReceived() ? "True" : "False");
    Log::Info(line);
}

void AdEventSender::OnAdDisplayed(AdType adType, const std::string& placement) {
    if (_logInDebugConsole) Log::Info("{} {} is displayed successfuly. Placement: {}.", kTag, EnumName(adType), placement);
}

void AdEventSender::OnAdDisplayFailed(AdType adType, const std::string& placement) {
    if (_logInDebugConsole) Log::Warning("{} {} display failed! Placement: {}.", kTag, EnumName(adType), placement);
}

}  // namespace petri

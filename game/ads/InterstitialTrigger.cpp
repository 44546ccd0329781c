/*
 * Requests an interstitial on enabling or disabling, as the flags choose, without callbacks or a
 * look at the answer.
 */
#include "game/ads/InterstitialTrigger.h"

#include "game/ads/AdDisplayer.h"

namespace petri {

void InterstitialTrigger::OnEnable() {
    if (ShowOnEnable) ShowInterstitial();
}

void InterstitialTrigger::OnDisable() {
    if (ShowOnDisable) ShowInterstitial();
}

void InterstitialTrigger::ShowInterstitial() { AdDisplayer::ShowInterstitial(Placement); }

}  // namespace petri

/*
 * Announces each attempt, then clears any earlier reward before the provider shows anything.
 */
#include "game/ads/AdProvider.h"

namespace petri {

void AdProvider::TryToShowAd(AdType adType, const std::string& placement) {
    OnTryToShowAd.Invoke(adType, placement);
    _isRewardReceived = false;
    ShowAd(adType, placement);
}

}  // namespace petri

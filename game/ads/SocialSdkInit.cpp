/*
 * Awake calls Init only when the SDK is not yet initialised.
 */
#include "game/ads/SocialSdkInit.h"

#include "game/ads/sdk/SocialSdk.h"

namespace petri {

void SocialSdkInit::Awake() {
    if (!SocialSdk::IsInitialized()) SocialSdk::Init();
}

}  // namespace petri

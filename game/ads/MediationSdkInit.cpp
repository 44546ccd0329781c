/*
 * Configures the mediation SDK from the provider asset, if one is set, and starts it.
 */
#include "game/ads/MediationSdkInit.h"

#include "engine/core/Log.h"
#include "game/ads/MediationAdProvider.h"
#include "game/ads/sdk/MediationSdk.h"

namespace petri {

void MediationSdkInit::Awake() {
    Log::Info("<color=#2AEC3A>Analytics:</color> Mediation SDK initialization called.");
    MediationSdk& sdk = MediationSdk::Instance();
    if (_keyStorage) {
        // Settings and key go in before InitializeSdk, so they are in place when it starts.
        sdk.SetNetworkSettings(_keyStorage->NetworkSettings());
        sdk.SetSdkKey(_keyStorage->SdkKey());
    }
    sdk.InitializeSdk();
}

}  // namespace petri

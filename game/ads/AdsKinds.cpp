/*
 * Binds the names used in content to the C++ types behind them. Scene components go to
 * ComponentRegistry, while providers and event senders, being data assets, go to AssetRegistry.
 */
#include "game/ads/AdsKinds.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/assets/ComponentRegistry.h"
#include "game/ads/AdDisplayer.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdScreen.h"
#include "game/ads/FakeAdScreen.h"
#include "game/ads/GamePauseHandler.h"
#include "game/ads/InterstitialTrigger.h"
#include "game/ads/MediationAdProvider.h"
#include "game/ads/MediationSdkInit.h"
#include "game/ads/SocialSdkInit.h"
#include "game/ads/analytics/AnalyticsAdEventSender.h"

namespace petri {

// The strings are what content refers to, so renaming a class must not change its string unless
// the content changes too.
void RegisterAdsKinds() {
    ComponentRegistry::Register<AdDisplayer>("AdDisplayer");
    ComponentRegistry::Register<AdManager>("AdManager");
    ComponentRegistry::Register<AdScreen>("AdScreen");
    ComponentRegistry::Register<FakeAdScreen>("FakeAdScreen");
    ComponentRegistry::Register<GamePauseHandler>("GamePauseHandler");
    ComponentRegistry::Register<InterstitialTrigger>("InterstitialTrigger");
    ComponentRegistry::Register<MediationSdkInit>("MediationSdkInit");
    ComponentRegistry::Register<SocialSdkInit>("SocialSdkInit");
    // The base provider is registered beside the derived one, so content can also name the plain
    // provider.
    AssetRegistry::Register<AdProvider>("AdProvider");
    AssetRegistry::Register<MediationAdProvider>("MediationAdProvider");
    AssetRegistry::Register<AdEventSender>("AdEventSender");
    AssetRegistry::Register<AnalyticsAdEventSender>("AnalyticsAdEventSender");
}

}  // namespace petri

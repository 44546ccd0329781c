#pragma once
#include <string>
#include <vector>

#include "engine/assets/FieldComponent.h"
#include "engine/core/Event.h"
#include "game/ads/Action.h"
#include "game/ads/ActionsHandler.h"
#include "game/ads/AdProvider.h"
#include "game/ads/AdType.h"
#include "game/ads/analytics/AdEventSender.h"

namespace petri {

// The one facade for every advertisement: it owns the active provider, keeps the callbacks waiting for
// a closing and hands each closing back to them. One instance is expected for the whole run; the
// operations are static and ignored until its first frame.
class AdDisplayer : public FieldComponent<AdDisplayer> {
public:
    // Shows an interstitial unless there is no provider, the facade has not started, interstitials are
    // blocked or paced, or the provider has none ready; a refused request keeps no callbacks. Answers
    // whether the callbacks will run at the closing.
    static bool ShowInterstitial(const std::string& placement, const std::vector<Action<>>& actionsOnInterstitialClosed = {});
    // Rewarded advertisements are never paced or blocked. The callbacks learn whether the reward was
    // earned. Answers whether they will run.
    static bool ShowRewarded(const std::string& placement, const std::vector<Action<bool>>& actionsOnRewardedClosed = {});
    static void SetBannerState(bool isEnabled, const std::string& placement);
    static void SetInterstitialIsBlocked(bool isBlocked);
    static bool IsAdReady(AdType type);

    static bool IsRewardReceived();
    static bool IsInterstitialBlocked() { return _interBlockersCount > 0; }
    static bool IsInitialized() { return _isInitialized; }
    static AdProvider* CurrentAdProvider() { return _provider; }

    // Every closing or display failure the provider reports.
    static inline Event<AdType, const std::string&> OnAdClosed;

    void Start() override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v) {
        v("_currentAdProvider", _currentAdProvider);
        v("_currentEventSender", _currentEventSender);
    }

private:
    void OnAdvertisementClosed(AdType adType, const std::string& placement);
    Routine InvokeRewardedActionsNextFrame();

    const AdProvider* _currentAdProvider = nullptr;
    const AdEventSender* _currentEventSender = nullptr;

    static inline AdDisplayer* _active = nullptr;
    static inline AdProvider* _provider = nullptr;
    static inline AdEventSender* _sender = nullptr;
    static inline bool _isInitialized = false;
    static inline int _interBlockersCount = 0;
    static inline ActionsHandler<bool> _onRewardedClosedActions;
    static inline ActionsHandler<> _onIntestitialClosedActions;
};

}  // namespace petri

/*
 * Hides the three panels on Awake, passing over references that are not set.
 */
#include "game/ads/FakeAdScreen.h"

namespace petri {

void FakeAdScreen::Awake() {
    for (const Ref<GameObject>& screen : {_fakeInterstitialScreen, _fakeRewardedScreen, _fakeBannerScreen})
        if (screen) screen->SetActive(false);
}

}  // namespace petri

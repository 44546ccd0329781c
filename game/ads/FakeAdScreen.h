#pragma once
#include "engine/assets/FieldComponent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace petri {

// The development screen of simulated advertisements; it only keeps its panels hidden.
class FakeAdScreen : public FieldComponent<FakeAdScreen> {
public:
    void Awake() override;

    template <class V>
    void Fields(V& v) {
        v("_fakeInterstitialScreen", _fakeInterstitialScreen);
        v("_fakeRewardedScreen", _fakeRewardedScreen);
        v("_fakeBannerScreen", _fakeBannerScreen);
    }

private:
    Ref<GameObject> _fakeInterstitialScreen;
    Ref<GameObject> _fakeRewardedScreen;
    Ref<GameObject> _fakeBannerScreen;
};

}  // namespace petri

#pragma once
#include <vector>

#include "engine/assets/FieldComponent.h"
#include "engine/scene/Ref.h"
#include "game/pickups/CoinHolder.h"

namespace petri {

class Coin;

// Pulls the loose coins near the train towards it, and every coin once a wave is over. Pulling only
// brings a coin closer: a car still has to touch it.
class CoinMagnet : public FieldComponent<CoinMagnet> {
public:
    template <class V>
    void Fields(V& v) {
        v("_range", _range);
        v("_magnetPower", _magnetPower);
        v("endCollectCoinMultiplicator", endCollectCoinMultiplicator);
        v.Inject(holder);
    }

    void Start() override;
    void OnDestroy() override;
    void Update() override;

    void ResetWave();
    void GetAllCoins();

    float endCollectCoinMultiplicator = 10.0f;
    // Units per second; nothing moves before the first wave starts.
    float power = 0.0f;
    Ref<CoinHolder> holder;
    std::vector<Ref<Coin>> movable;
    bool getAll = false;

private:
    void Pull();

    float _range = 3.0f;
    float _magnetPower = 5.0f;
    bool _subscribed = false;
};

}  // namespace petri

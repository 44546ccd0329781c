/*
 * Moves coins from the holder's registry into movable and draws them towards this object. Update
 * collects the coins in range, or all of them while getAll is set, and then Pull advances what has
 * been collected. The state events switch between the two modes by changing getAll and power.
 */
#include "game/pickups/CoinMagnet.h"

#include "engine/core/Vec3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/core/StateController.h"
#include "game/pickups/Coin.h"
#include "game/pickups/CoinHolder.h"

namespace petri {

void CoinMagnet::Start() {
    StateController& states = StateController::Instance();
    states.onWin.Add(this, &CoinMagnet::GetAllCoins);
    states.onWaveComplete.Add(this, &CoinMagnet::GetAllCoins);
    states.onStartWave.Add(this, &CoinMagnet::ResetWave);
    _subscribed = true;
}

void CoinMagnet::OnDestroy() {
    // An object destroyed before Start ran has nothing to remove.
    if (!_subscribed) return;
    StateController& states = StateController::Instance();
    states.onWin.Remove(this, &CoinMagnet::GetAllCoins);
    states.onWaveComplete.Remove(this, &CoinMagnet::GetAllCoins);
    states.onStartWave.Remove(this, &CoinMagnet::ResetWave);
}

void CoinMagnet::ResetWave() {
    // Coins already in movable stay there and go on at the normal power.
    getAll = false;
    power = _magnetPower;
}

void CoinMagnet::GetAllCoins() {
    getAll = true;
    // With the defaults this is 10 * 5 = 50, and it also speeds up coins already on their way.
    power = endCollectCoinMultiplicator * _magnetPower;
    if (holder)
        for (Coin* coin : holder->GetAll()) movable.emplace_back(coin);
}

void CoinMagnet::Update() {
    if (holder) {
        // The holder gives up the coins it returns, so the next frame does not add them to movable
        // again.
        for (Coin* coin : holder->GetClosestList(transform().Position(), _range)) movable.emplace_back(coin);
        // Coins dropped after the wave's end are pulled at once.
        if (getAll)
            for (Coin* coin : holder->GetAll()) movable.emplace_back(coin);
    }
    Pull();
}

void CoinMagnet::Pull() {
    const Vec3 target = transform().Position();
    std::vector<Ref<Coin>> still;
    for (const Ref<Coin>& coin : movable) {
        if (!coin) continue;
        Transform& coinTransform = coin->transform();
        const Vec3 direction = (target - coinTransform.Position()).Normalized();
        // At most one unit a frame, even when the coin is nearer than that.
        const Vec3 step = Vec3::ClampMagnitude(direction * power * Time::FixedDeltaTime(), 1.0f);
        coinTransform.SetPosition(coinTransform.Position() + step);
        // A coin that has been switched off, for instance by going back to its pool, leaves the
        // list here, so it is not dragged along when it is reused.
        if (coin->gameObject().ActiveInHierarchy()) still.push_back(coin);
    }
    movable = std::move(still);
}

}  // namespace petri

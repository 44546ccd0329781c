/*
 * Keeps the registry of loose coins as a list of references without duplicates. Taking coins out
 * through GetAll or GetClosestList also unregisters them, so the caller has to hold on to what it
 * receives.
 */
#include "game/pickups/CoinHolder.h"

#include <algorithm>

#include "engine/scene/Transform.h"
#include "game/pickups/Coin.h"

namespace petri {

void CoinHolder::Add(Coin& coin) {
    if (std::find(_coins.begin(), _coins.end(), Ref<Coin>(&coin)) == _coins.end()) _coins.emplace_back(&coin);
}

void CoinHolder::Remove(Coin& coin) { std::erase(_coins, Ref<Coin>(&coin)); }

// Copies the live coins before clearing, since the result is built from the list itself.
std::vector<Coin*> CoinHolder::GetAll() {
    std::vector<Coin*> all = Coins();
    _coins.clear();
    return all;
}

std::vector<Coin*> CoinHolder::GetClosestList(Vec3 position, float radius) {
    std::vector<Coin*> closest;
    std::vector<Ref<Coin>> kept;
    for (const Ref<Coin>& coin : _coins) {
        // A reference whose coin is gone enters neither list, so this pass also drops it from the
        // registry.
        if (!coin) continue;
        if (Vec3::Distance(coin->transform().Position(), position) <= radius)
            closest.push_back(coin.Get());
        else
            kept.push_back(coin);
    }
    _coins = std::move(kept);
    return closest;
}

std::vector<Coin*> CoinHolder::Coins() const {
    std::vector<Coin*> coins;
    for (const Ref<Coin>& coin : _coins)
        if (coin) coins.push_back(coin.Get());
    return coins;
}

}  // namespace petri

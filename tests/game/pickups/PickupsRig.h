#pragma once
#include <memory>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "game/core/StateController.h"
#include "game/data/LocalStorage.h"
#include "game/pickups/Coin.h"
#include "game/pickups/CoinHolder.h"
#include "game/train/Wagon.h"
#include "tests/game/train/FieldSetter.h"

namespace petri::test {

// A level's coin registry, a fresh progress record and a car with a collider to touch pickups.
struct PickupsRig {
    PickupsRig() {
        StateController::ResetForTests();
        LocalStorage::ResetForTests();
        LocalStorage::SetGameData(data);
        holder = &GameObject::Create("Coins").AddComponent<CoinHolder>();
        GameObject& car = GameObject::Create("Car");
        car.AddComponent<Wagon>();
        carCollider = &car.AddComponent<BoxCollider>();
        carCollider->isTrigger = true;
    }
    ~PickupsRig() {
        StateController::ResetForTests();
        LocalStorage::ResetForTests();
    }

    // Fields are set while the coin is inactive, so its enable handling sees them.
    template <class Setup>
    Coin& MakeCoin(Vec3 position, Setup setup) {
        GameObject& go = GameObject::Create("Coin");
        go.SetActive(false);
        go.transform().SetPosition(position);
        Coin& coin = go.AddComponent<Coin>();
        coin.holder = holder;
        setup(coin);
        go.SetActive(true);
        return coin;
    }
    Coin& MakeCoin(Vec3 position = Vec3::Zero()) {
        return MakeCoin(position, [](Coin&) {});
    }

    std::shared_ptr<GameData> data = std::make_shared<GameData>();
    CoinHolder* holder = nullptr;
    BoxCollider* carCollider = nullptr;
};

}  // namespace petri::test

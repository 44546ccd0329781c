#pragma once
#include <string>
#include <vector>

#include "engine/assets/FieldComponent.h"
#include "engine/core/Event.h"
#include "engine/core/Vec3.h"
#include "engine/scene/Ref.h"

namespace petri {

class Coin;

// The level's loose coins, in order of registration: those no magnet is pulling yet.
class CoinHolder : public FieldComponent<CoinHolder> {
public:
    template <class V>
    void Fields(V&) {}

    // Ignores a coin already registered.
    void Add(Coin& coin);
    // A coin back in the pool is no longer loose.
    void Remove(Coin& coin);
    // Every registered coin; the registry is left empty.
    std::vector<Coin*> GetAll();
    // The coins within radius (ends included), taken out of the registry in order.
    std::vector<Coin*> GetClosestList(Vec3 position, float radius);

    std::vector<Coin*> Coins() const;

    // A collected coin's message and where it was; the level shows it as a floating text.
    Event<const std::string&, Vec3> onShowText;

private:
    std::vector<Ref<Coin>> _coins;
};

}  // namespace petri

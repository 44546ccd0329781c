#pragma once

namespace petri {

// Carried by the boost pickups so the item magnet can tell them from other objects.
class IBooster {
public:
    virtual ~IBooster() = default;
};

}  // namespace petri

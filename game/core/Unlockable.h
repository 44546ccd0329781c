#pragma once
#include "engine/assets/Asset.h"

namespace petri {

// What completing a level unlocks: a locomotive or some wagon kinds.
class Unlockable : public Asset {
protected:
    Unlockable() = default;
};

}  // namespace petri

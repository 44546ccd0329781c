/*
 * An unlockable that carries a list of wagons, empty until filled in and visited as "wagons".
 */
#pragma once
#include <vector>

#include "game/level/DataWagon.h"
#include "game/level/Unlockable.h"

namespace petri {

class UnlockableWagons : public Unlockable {
public:
    std::vector<const DataWagon*> wagons;

    template <class V>
    void Fields(V& v) {
        v("wagons", wagons);
    }
};

}  // namespace petri

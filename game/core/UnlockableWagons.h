/*
 * Holds unlockable wagon kinds as non-owning pointers, none by default, and lists them for a field
 * visitor.
 */
#pragma once
#include <vector>

#include "game/core/DataWagon.h"
#include "game/core/Unlockable.h"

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

/*
 * Holds one unlockable locomotive as a non-owning pointer, null until it is set, and lists it for
 * a field visitor.
 */
#pragma once
#include "game/core/DataLocomotive.h"
#include "game/core/Unlockable.h"

namespace petri {

class UnlockableLocomotive : public Unlockable {
public:
    const DataLocomotive* locomotive = nullptr;

    template <class V>
    void Fields(V& v) {
        v("locomotive", locomotive);
    }
};

}  // namespace petri

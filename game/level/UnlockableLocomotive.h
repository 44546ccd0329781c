/*
 * An unlockable that points to one locomotive; the pointer is null until it is filled in.
 */
#pragma once
#include "game/level/DataLocomotive.h"
#include "game/level/Unlockable.h"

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

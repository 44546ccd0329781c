#pragma once
#include "engine/assets/FieldComponent.h"
#include "game/toolkit/pool/PoolableObjectData.h"

namespace petri {

// Attached by the pool to every object it makes: the pool it goes back to.
class PoolableObjectInfo : public FieldComponent<PoolableObjectInfo> {
public:
    template <class V>
    void Fields(V& v) {
        v("Data", Data);
    }

    const PoolableObjectData* Data = nullptr;
};

}  // namespace petri

#pragma once
#include "engine/assets/Asset.h"
#include "engine/assets/Template.h"

namespace petri {

// Describes one pool: the template it copies and how many copies to prepare. The descriptor itself is
// the pool's key, so two descriptors naming one template are two pools.
class PoolableObjectData : public Asset {
public:
    template <class V>
    void Fields(V& v) {
        v("initCount", _initCount);
        v("prefab", _prefab);
    }

    int InitCount() const { return _initCount; }
    const Template& Prefab() const { return _prefab; }

private:
    int _initCount = 10;
    Template _prefab;
};

}  // namespace petri

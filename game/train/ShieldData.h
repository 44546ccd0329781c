#pragma once
#include "engine/assets/Asset.h"

namespace petri {

// How a car's shield glow fades in and out.
class ShieldData : public Asset {
public:
    template <class V>
    void Fields(V& v) {
        v("EnableDuration", _enableDuration);
        v("FinalAlpha", _finalAlpha);
    }

    float EnableDuration() const { return _enableDuration; }
    float FinalAlpha() const { return _finalAlpha; }

private:
    float _enableDuration = 0.5f;
    float _finalAlpha = 2.0f;
};

}  // namespace petri

#pragma once
#include <vector>

#include "engine/assets/FieldComponent.h"
#include "game/core/DataLocomotive.h"
#include "game/core/DataWagon.h"

namespace petri {

// Placed in a level scene to force the train's make-up: a locomotive instead of the stored choice,
// and one level-1 wagon per listed kind. Set in the scene, read-only to the code.
class TrainOverrider : public FieldComponent<TrainOverrider> {
public:
    TrainOverrider() = default;
    TrainOverrider(const DataLocomotive* locomotiveOverride, std::vector<const DataWagon*> wagonsOverride)
        : _locomotiveOverride(locomotiveOverride), _wagonsOverride(std::move(wagonsOverride)) {}

    template <class V>
    void Fields(V& v) {
        v("HideLevelUpWindow", _hideLevelUpWindow);
        v("LocomotiveOverride", _locomotiveOverride);
        v("WagonsOverride", _wagonsOverride);
    }

    bool HideLevelUpWindow() const { return _hideLevelUpWindow; }
    // Null: the stored locomotive is used.
    const DataLocomotive* LocomotiveOverride() const { return _locomotiveOverride; }
    const std::vector<const DataWagon*>& WagonsOverride() const { return _wagonsOverride; }

private:
    bool _hideLevelUpWindow = true;
    const DataLocomotive* _locomotiveOverride = nullptr;
    std::vector<const DataWagon*> _wagonsOverride;
};

}  // namespace petri

#pragma once
#include "engine/assets/FieldComponent.h"
#include "engine/scene/Ref.h"
#include "game/modules/WagonModule.h"
#include "game/train/Locomotive.h"

namespace petri {

// Raises the locomotive's maximum health, filling it, while its wagon is in the train; the bonus
// goes when the wagon dies or leaves the train for good (merged away).
class Armor : public FieldComponent<Armor, WagonModule> {
public:
    template <class V>
    void Fields(V& v) {
        WagonModule::Fields(v);
        v("_armorValue", _armorValue);
    }

    void Init(const EnemyIndex& enemies, petri::Wagon& wagon) override;
    // The train calls this when the wagon joins it, which may come after Init.
    void SetOffset(int wagonIndex) override;
    void Deactivate() override;
    void OnDestroy() override;

    float ArmorValue() const { return _armorValue; }
    bool HasArmored() const { return static_cast<bool>(_armored); }

private:
    void AddArmor();
    void RemoveArmor();

    float _armorValue = 25.0f;
    // The locomotive that holds this module's bonus; none while it holds none.
    Ref<Locomotive> _armored;
};

}  // namespace petri

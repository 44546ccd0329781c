/*
 * Lends the locomotive a health bonus and later takes the same amount back. _armored marks the
 * bonus as given and remembers who received it, so Init and SetOffset may both try to add it, and
 * Deactivate and OnDestroy may both remove it, without counting it twice.
 */
#include "game/modules/Armor.h"

#include "game/train/Locomotive.h"
#include "game/train/TrainController.h"

namespace petri {

void Armor::Init(const EnemyIndex& enemies, petri::Wagon& wagon) {
    WagonModule::Init(enemies, wagon);
    AddArmor();
}

void Armor::SetOffset(int wagonIndex) {
    WagonModule::SetOffset(wagonIndex);
    AddArmor();
}

void Armor::Deactivate() {
    WagonModule::Deactivate();
    RemoveArmor();
}

void Armor::OnDestroy() {
    RemoveArmor();
    WagonModule::OnDestroy();
}

void Armor::AddArmor() {
    if (_armored) return;
    const petri::Wagon* wagon = Wagon();
    Locomotive* locomotive = wagon && wagon->Controller ? wagon->Controller->GetLocomotive() : nullptr;
    // _armored stays empty here, so a later SetOffset can try again.
    if (!locomotive) return;
    locomotive->AddExtraHealth(_armorValue);
    _armored = locomotive;
}

void Armor::RemoveArmor() {
    if (!_armored) return;
    _armored->AddExtraHealth(-_armorValue);
    _armored = nullptr;
}

}  // namespace petri

#include "game/menu/UpgradeAdCard.h"

#include "engine/scene/Time.h"

namespace petri {

void UpgradeAdCard::Update() {
    _offset += _offsetSpeed * Time::DeltaTime();
    ApplyOffset();
}

// The image is its own material here: the offset goes straight onto it.
void UpgradeAdCard::ApplyOffset() const {
    if (image) image->SetTextureOffset(_offset);
}

}  // namespace petri

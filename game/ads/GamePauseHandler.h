#pragma once
#include "engine/assets/FieldComponent.h"

namespace petri {

// Marks the scene object that stands for the game's pause handling around advertisements; the
// advertisements here never pause the game, so it carries no behaviour.
class GamePauseHandler : public FieldComponent<GamePauseHandler> {
public:
    template <class V>
    void Fields(V&) {}
};

}  // namespace petri

#pragma once
#include "engine/scene/Component.h"

namespace petri {

// Fades its sprite's alpha to 0 over `seconds` of game time, then destroys the object: the way
// the dead bodies of germs go.
class FadeOut : public Component {
public:
    explicit FadeOut(float seconds) : seconds(seconds) {}

    float seconds;

    void Start() override;
    void Update() override;

private:
    float _startAlpha = 1;
    float _elapsed = 0;
};

}  // namespace petri

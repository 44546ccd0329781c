#pragma once
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Vec3.h"
#include "engine/render/CameraImpulse.h"
#include "engine/render/CameraRig.h"
#include "engine/render/Material.h"
#include "engine/render/Outline.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace petri {

// Keeps the sandbox alive: drops a germ's dead body and a splash now and then, blinks an outline,
// pulses a shield, steers the probe with the joystick, shakes the camera on request, shows the
// renderer's numbers, and updates the camera rig after every frame as the game does.
class SandboxDirector : public Component {
public:
    Ref<CameraRig> rig;
    Ref<CameraImpulse> impulse;
    Ref<Outline> outline;
    Ref<FloatingJoystick> joystick;
    Ref<Transform> probe;
    Ref<Image> timerRing;
    Ref<Text> status;
    std::shared_ptr<Material> shield;

    void Shake();

    void Update() override;
    void LateUpdate() override;

private:
    void SpawnBody(Vec3 position, Color color);
    void SpawnSplash(Vec3 position, Color color);
    void SteerProbe();

    float _bodyTimer = 0;
    float _outlineTimer = 0;
    int _spawned = 0;
};

}  // namespace petri

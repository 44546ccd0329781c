#pragma once
#include "engine/render/CameraRig.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/train/TrainController.h"

namespace petri {

// Runs the sandbox's train as a level does: a train step every physics step, and after every frame
// the camera rig and the health bars.
class TrainSandboxDirector : public Component {
public:
    Ref<TrainController> train;
    Ref<CameraRig> rig;

    void FixedUpdate() override;
    void LateUpdate() override;
};

}  // namespace petri

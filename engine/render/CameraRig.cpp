#include "engine/render/CameraRig.h"

#include "engine/render/CameraImpulses.h"
#include "engine/render/RenderRegistry.h"
#include "engine/scene/Time.h"

namespace petri {

FollowCamera* CameraRig::LiveCamera() const {
    FollowCamera* best = nullptr;
    for (FollowCamera* camera : RenderRegistry::Current().List<FollowCamera>())
        if (!best || camera->priority >= best->priority) best = camera;
    return best;
}

void CameraRig::ManualUpdate() {
    FollowCamera* live = LiveCamera();
    if (!live) return;
    // A camera that just became live starts where it wants to be, as a cut.
    const bool cut = _live.Get() != live;
    _live = live;
    live->UpdateState(Time::DeltaTime(), cut);
    const Vec3 shake = World::Instance().Service<CameraImpulses>().Offset(Time::SecondsPrecise());
    transform().SetPositionAndRotation(live->transform().Position() + shake, live->transform().Rotation());
}

}  // namespace petri

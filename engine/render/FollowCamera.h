#pragma once
#include "engine/assets/FieldComponent.h"
#include "engine/core/Vec3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace petri {

// A camera position that follows a target: it moves toward Follow's position plus followOffset
// (world axes) and turns to look at LookAt, each lagging by its damping (seconds to cover nearly
// all of the way; 0 follows at once). It only moves when the camera rig on the camera updates it;
// the rig then puts the camera where the live follow camera (the enabled one of highest priority)
// is.
class FollowCamera : public FieldComponent<FollowCamera> {
public:
    Ref<Transform> Follow;
    Ref<Transform> LookAt;
    Vec3 followOffset{0, 16, -10};
    Vec3 damping{1, 1, 1};
    float lookAtDamping = 0.5f;
    int priority = 10;

    // Moves its object toward where it wants to be; `snap` skips the damping.
    void UpdateState(float deltaTime, bool snap);

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("Follow", Follow);
        v("LookAt", LookAt);
        v("followOffset", followOffset);
        v("damping", damping);
        v("lookAtDamping", lookAtDamping);
        v("priority", priority);
    }
};

}  // namespace petri

#pragma once
#include "engine/render/FollowCamera.h"
#include "engine/assets/FieldComponent.h"
#include "engine/scene/Ref.h"

namespace petri {

// Sits on the camera and puts it where the live follow camera is, shaken by the world's camera
// impulses. It never updates by itself: the game calls ManualUpdate after every frame, once the
// things the camera follows have moved.
class CameraRig : public FieldComponent<CameraRig> {
public:
    void ManualUpdate();
    // The enabled follow camera of highest priority (the latest enabled among equals), or null.
    FollowCamera* LiveCamera() const;

    template <class V>
    void Fields(V&) {}

private:
    Ref<FollowCamera> _live;
};

}  // namespace petri

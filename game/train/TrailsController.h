#pragma once
#include <vector>

#include "engine/assets/FieldComponent.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Ref.h"

namespace petri {

// The trails behind the locomotive, one authored length longer for every car that joins the chain.
class TrailsController : public FieldComponent<TrailsController> {
public:
    template <class V>
    void Fields(V& v) {
        v("_trailRenderers", _trailRenderers);
    }

    // Records each trail's authored time.
    void Awake() override;

    void AddTrailTime();
    void RemoveTrailTime();
    void TurnOffTrails();

private:
    void Lengthen(float steps);

    std::vector<Ref<TrailRenderer>> _trailRenderers;
    std::vector<float> _startTimes;
};

}  // namespace petri

#pragma once
#include "engine/assets/FieldComponent.h"
#include "engine/scene/Ref.h"
#include "game/pickups/IBooster.h"
#include "game/pickups/TriggerItem.h"

namespace petri {

// Speeds the collector's train up for a while. The multiplier is set, not stacked: the first boost
// to run out brings the train back to its normal speed.
class SpeedIncreaser : public FieldComponent<SpeedIncreaser, TriggerItem>, public IBooster {
public:
    template <class V>
    void Fields(V& v) {
        TriggerItem::Fields(v);
        v("multiplier", multiplier);
        v("duration", duration);
    }

    // A car outside a train leaves the pickup lying.
    void Action(Wagon& collector) override;

    float multiplier = 2.0f;
    float duration = 10.0f;
    Ref<Wagon> wagon;
};

}  // namespace petri

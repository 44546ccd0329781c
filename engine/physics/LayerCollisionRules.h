#pragma once
#include <vector>

#include "engine/assets/FieldComponent.h"

namespace petri {

// A scene's collision matrix: each listed layer meets only the layers named with it (in both
// directions); layers not listed keep meeting everything. Applied when the scene wakes.
class LayerCollisionRules : public FieldComponent<LayerCollisionRules> {
public:
    struct Rule {
        int layer = 0;
        std::vector<int> collidesWith;

        template <class V>
        void Fields(V& v) {
            v("layer", layer);
            v("collidesWith", collidesWith);
        }
    };

    template <class V>
    void Fields(V& v) {
        v("rules", rules);
    }

    void Awake() override;

    std::vector<Rule> rules;
};

}  // namespace petri

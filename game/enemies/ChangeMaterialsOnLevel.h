#pragma once
#include <vector>

#include "engine/assets/FieldComponent.h"
#include "engine/render/Renderable.h"
#include "engine/scene/Ref.h"
#include "game/enemies/ArenaMaterial.h"

namespace petri {

// Varies the arena's look: one of several material sets at the start of the level, and another,
// never the one shown, at each win.
class ChangeMaterialsOnLevel : public FieldComponent<ChangeMaterialsOnLevel> {
public:
    struct RendererMaterialSet {
        Ref<Renderable> renderer;
        const ArenaMaterial* material = nullptr;

        // The renderer draws with the material itself, not a copy.
        void ApplyMaterial() const;

        template <class V>
        void Fields(V& v) {
            v("renderer", renderer);
            v("material", material);
        }
    };

    struct ArenaSet {
        std::vector<RendererMaterialSet> pairs;

        template <class V>
        void Fields(V& v) {
            v("pairs", pairs);
        }
    };

    template <class V>
    void Fields(V& v) {
        v("sets", sets);
    }

    void Start() override;
    void OnDestroy() override;

    // A random set other than the one shown; nothing changes with no other set.
    void ChangeMaterials();
    // Applies a set, the index brought into range first.
    void SetMaterialSet(int index);

    int currSet = -1;
    std::vector<ArenaSet> sets;
};

}  // namespace petri

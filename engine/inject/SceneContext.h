#pragma once
#include <memory>
#include <vector>

#include "engine/assets/FieldComponent.h"
#include "engine/inject/DiContainer.h"
#include "engine/inject/Installer.h"

namespace petri {

// Owns a scene's injection container. The scene loader builds it once the scene's objects exist and
// before any of them wakes.
class SceneContext : public FieldComponent<SceneContext> {
public:
    template <class V>
    void Fields(V& v) {
        v("installers", _installers);
    }

    // Runs the installers in order, injects what they queued, then every component of the scene.
    void Build();
    DiContainer& Container() const { return *_container; }

private:
    std::vector<Installer*> _installers;
    std::unique_ptr<DiContainer> _container = std::make_unique<DiContainer>();
};

}  // namespace petri

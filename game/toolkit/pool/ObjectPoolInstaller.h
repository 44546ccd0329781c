#pragma once
#include "engine/assets/FieldComponent.h"
#include "engine/inject/Installer.h"
#include "game/toolkit/pool/ObjectPoolController.h"

namespace petri {

// Binds the scene's pool: a copy of a controller template, or a controller already in the scene.
class ObjectPoolInstaller : public FieldComponent<ObjectPoolInstaller, Installer> {
public:
    template <class V>
    void Fields(V& v) {
        v("needInstantiate", _needInstantiate);
        v("controller", _controller);
    }

    void InstallBindings(DiContainer& container) override;

private:
    bool _needInstantiate = true;
    ObjectPoolController* _controller = nullptr;
};

}  // namespace petri

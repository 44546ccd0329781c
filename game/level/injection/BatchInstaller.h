#pragma once
#include <vector>

#include "engine/assets/FieldComponent.h"
#include "engine/inject/Installer.h"

namespace petri {

// Binds listed scene components, each as its own class, and queues them for injection.
class BatchInstaller : public FieldComponent<BatchInstaller, Installer> {
public:
    template <class V>
    void Fields(V& v) {
        v("toBeInstalled", _toBeInstalled);
    }

    void InstallBindings(DiContainer& container) override;

private:
    std::vector<Component*> _toBeInstalled;
};

}  // namespace petri

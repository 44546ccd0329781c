/*
 * Completes a scene's bindings first, then fills its components from them.
 */
#include "engine/inject/SceneContext.h"

#include "engine/scene/Scene.h"

namespace petri {

void SceneContext::Build() {
    for (Installer* installer : _installers)
        if (installer) installer->InstallBindings(*_container);
    _container->InjectQueued();
    // A snapshot of weak references, so injection may add or destroy objects without upsetting the
    // loop.
    std::vector<Ref<Component>> components;
    for (const auto& object : gameObject().GetScene().Objects())
        for (const auto& component : object->Components()) components.emplace_back(component.get());
    for (const auto& component : components)
        if (component) _container->Inject(*component);
}

}  // namespace petri

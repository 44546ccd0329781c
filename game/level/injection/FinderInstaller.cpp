/*
 * Resolves each name to a registered kind, lets that kind find its object and bind it, then queues
 * the object for injection, in list order.
 */
#include "game/level/injection/FinderInstaller.h"

#include "engine/assets/ComponentRegistry.h"

namespace petri {

void FinderInstaller::InstallBindings(DiContainer& container) {
    for (const std::string& name : _classNames) {
        const ComponentKind* kind = ComponentRegistry::Find(name);
        if (!kind) continue;
        Component* found = kind->findInScenes();
        if (!found) continue;
        kind->bind(container, *found);
        container.QueueForInject(*found);
    }
}

}  // namespace petri

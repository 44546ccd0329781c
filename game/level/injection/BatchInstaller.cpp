/*
 * Binds the listed components in list order and queues each for injection; null entries are
 * skipped.
 */
#include "game/level/injection/BatchInstaller.h"

#include "engine/inject/DiContainer.h"

namespace petri {

void BatchInstaller::InstallBindings(DiContainer& container) {
    for (Component* component : _toBeInstalled) {
        if (!component) continue;
        container.BindConcrete(*component);
        container.QueueForInject(*component);
    }
}

}  // namespace petri

#include "game/toolkit/pool/ObjectPoolInstaller.h"

#include "engine/core/Log.h"

namespace petri {

void ObjectPoolInstaller::InstallBindings(DiContainer& container) {
    if (!_controller) {
        Log::Error("The pool installer on \"{}\" has no controller.", gameObject().Name());
        return;
    }
    if (_needInstantiate) {
        _controller = &container.Instantiate(*_controller);
    } else {
        // Scene components are injected after the installers; Init needs the container now.
        container.Inject(*_controller);
    }
    container.Bind<ObjectPoolController>(*_controller);
    _controller->Init();
}

}  // namespace petri

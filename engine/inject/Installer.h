#pragma once
#include "engine/scene/Component.h"

namespace petri {

class DiContainer;

// Registers a scene's instances with its container when the container is built, before any component
// of the scene is injected.
class Installer : public Component {
public:
    virtual void InstallBindings(DiContainer& container) = 0;
};

}  // namespace petri

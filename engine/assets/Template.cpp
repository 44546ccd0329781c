#include "engine/assets/Template.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace petri {

const std::string& Template::Name() const {
    static const std::string none;
    return _slot ? _slot->name : none;
}

const GameObject& Template::Root() const {
    if (!*this) {
        Log::Error("An empty template \"{}\" was instantiated.", Name());
        std::abort();
    }
    return *_slot->root;
}

GameObject& Template::Instantiate(Transform* parent) const { return World::Instance().Instantiate(Root(), parent); }

}  // namespace petri

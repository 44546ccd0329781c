/*
 * Implements the template handle, which reads through its slot on each use, so a handle made
 * before its template is built starts to work once the slot's root is set. Instantiate goes
 * through Root and so also aborts on an empty handle.
 */
#include "engine/assets/Template.h"

#include <cstdlib>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace petri {

const std::string& Template::Name() const {
    // Static, so that a reference can be returned when there is no slot.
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

std::string Template::MissingKind(std::string_view kind) const {
    if (!*this) return "needs a template whose root carries a " + std::string(kind);
    for (const auto& component : _slot->root->Components())
        if (ComponentRegistry::IsKindOf(*component, kind)) return {};
    return "the template \"" + Name() + "\" has no " + std::string(kind) + " on its root";
}

GameObject& Template::Instantiate(Transform* parent) const { return World::Instance().Instantiate(Root(), parent); }

}  // namespace petri

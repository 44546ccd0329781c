/*
 * Keeps two process-wide tables, each a function-local static built on first use. One holds full
 * component kinds, the other base classes known by a type test alone. IsKindOf asks the first,
 * then the second.
 */
#include "engine/assets/ComponentRegistry.h"

#include <map>

#include "engine/assets/KindTable.h"

namespace petri {
namespace {

KindTable<ComponentKind>& Kinds() {
    static KindTable<ComponentKind> kinds;
    return kinds;
}

std::map<std::string, bool (*)(const Component&), std::less<>>& Bases() {
    static std::map<std::string, bool (*)(const Component&), std::less<>> bases;
    return bases;
}

}  // namespace

// emplace keeps an existing entry, so registering a name again leaves the first test in force.
void ComponentRegistry::AddBase(std::string name, bool (*isKindOf)(const Component&)) { Bases().emplace(std::move(name), isKindOf); }

bool ComponentRegistry::IsKindOf(const Component& component, std::string_view kind) {
    if (const ComponentKind* registered = Find(kind)) return registered->isKindOf(component);
    // A name in neither table gives false, not an error.
    const auto base = Bases().find(kind);
    return base != Bases().end() && base->second(component);
}

void ComponentRegistry::Add(ComponentKind kind) { Kinds().Add(std::move(kind)); }
const ComponentKind* ComponentRegistry::Find(std::string_view name) { return Kinds().Find(name); }
const ComponentKind* ComponentRegistry::Find(std::type_index type) { return Kinds().Find(type); }

}  // namespace petri

#include "engine/assets/ComponentRegistry.h"

#include "engine/assets/KindTable.h"

namespace petri {
namespace {

KindTable<ComponentKind>& Kinds() {
    static KindTable<ComponentKind> kinds;
    return kinds;
}

}  // namespace

void ComponentRegistry::Add(ComponentKind kind) { Kinds().Add(std::move(kind)); }
const ComponentKind* ComponentRegistry::Find(std::string_view name) { return Kinds().Find(name); }
const ComponentKind* ComponentRegistry::Find(std::type_index type) { return Kinds().Find(type); }

}  // namespace petri

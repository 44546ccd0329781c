/*
 * Keeps the asset kinds in one process-wide table, a function-local static built on first use, so
 * registration does not depend on static initialisation order.
 */
#include "engine/assets/AssetRegistry.h"

#include "engine/assets/KindTable.h"

namespace petri {
namespace {

KindTable<AssetKind>& Kinds() {
    static KindTable<AssetKind> kinds;
    return kinds;
}

}  // namespace

void AssetRegistry::Add(AssetKind kind) { Kinds().Add(std::move(kind)); }
const AssetKind* AssetRegistry::Find(std::string_view name) { return Kinds().Find(name); }
const AssetKind* AssetRegistry::Find(std::type_index type) { return Kinds().Find(type); }

}  // namespace petri

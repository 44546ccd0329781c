/*
 * Stores registered kinds in a map by name and keeps a second index from C++ type to the stored
 * kind. Add fills both or neither, and the two Find overloads return null for an unknown key. The
 * pointers in the type index stay valid because map nodes do not move and no entry is erased or
 * replaced.
 */
#pragma once
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "engine/assets/TypeName.h"
#include "engine/core/Log.h"

namespace petri {

// Kinds by name and by type, shared by the component and data asset registries.
template <class Kind>
class KindTable {
public:
    void Add(Kind kind) {
        const auto byName = _byName.find(kind.name);
        const auto byType = _byType.find(kind.type);
        // Adding the same name with the same type again is silently accepted, since both lookups
        // lead to one entry.
        if (byName != _byName.end() && byType != _byType.end() && byType->second == &byName->second) return;
        if (byName != _byName.end() || byType != _byType.end()) {
            Log::Error("The kind \"{}\" clashes with an earlier registration; the first one stays.", kind.name);
            return;
        }
        // Taken before kind is moved into the map, because the type is still needed afterwards.
        const std::type_index type = kind.type;
        std::string name = kind.name;
        Kind& stored = _byName.emplace(std::move(name), std::move(kind)).first->second;
        _byType.emplace(type, &stored);
    }
    const Kind* Find(std::string_view name) const {
        const auto it = _byName.find(name);
        return it == _byName.end() ? nullptr : &it->second;
    }
    const Kind* Find(std::type_index type) const {
        const auto it = _byType.find(type);
        return it == _byType.end() ? nullptr : it->second;
    }

private:
    std::map<std::string, Kind, std::less<>> _byName;
    std::unordered_map<std::type_index, const Kind*> _byType;
};

}  // namespace petri

#pragma once
#include <unordered_map>

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace petri {

// Original → copy, for every object and component of a tree copied by Instantiate.
class CloneMap {
public:
    void Add(const Object* original, Object* copy) { _map[original] = copy; }

    // The copy of an object inside the copied tree; anything outside it maps to itself.
    template <class T>
    T* Map(T* original) const {
        if (!original) return nullptr;
        const auto it = _map.find(original);
        return it == _map.end() ? original : static_cast<T*>(it->second);
    }
    template <class T>
    void Remap(Ref<T>& ref) const { ref = Ref<T>(Map(ref.Get())); }
    template <class T>
    void Remap(T*& pointer) const { pointer = Map(pointer); }

private:
    std::unordered_map<const Object*, Object*> _map;
};

}  // namespace petri

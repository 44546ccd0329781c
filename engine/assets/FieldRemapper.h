#pragma once
#include <string_view>

#include "engine/assets/FieldTraits.h"
#include "engine/scene/CloneMap.h"

namespace petri {

// Visits a field list after a copy: references into the original tree are pointed at the copy.
class FieldRemapper {
public:
    explicit FieldRemapper(const CloneMap& map) : _map(map) {}

    template <class T>
    void operator()(std::string_view, T& field) {
        Remap(field);
    }
    template <class T>
    void Inject(T&) {}

private:
    template <class T>
    void Remap(T& value) {
        if constexpr (ObjectPointer<T> || IsRef<T>::value) {
            _map.Remap(value);
        } else if constexpr (IsVector<T>::value) {
            if constexpr (!std::is_same_v<typename T::value_type, bool>)
                for (auto& element : value) Remap(element);
        } else if constexpr (HasFields<T>) {
            value.Fields(*this);
        }
    }

    const CloneMap& _map;
};

}  // namespace petri

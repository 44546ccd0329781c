#pragma once
#include <string_view>
#include <type_traits>

#include "engine/scene/Ref.h"

namespace petri {

// Reads one reference field of a component by its name in the component's field list, the list
// that content loading and inspection use: the bot finds a popup's buttons the way the scene wired
// them, without the popup having to expose them.
template <class T>
class FieldLookup {
public:
    explicit FieldLookup(std::string_view name) : _name(name) {}

    template <class Field>
    void operator()(std::string_view name, Field& field) {
        if constexpr (std::is_same_v<Field, Ref<T>>)
            if (name == _name) _found = field.Get();
    }
    template <class Field>
    void Inject(Field&) {}

    T* Found() const { return _found; }

private:
    std::string_view _name;
    T* _found = nullptr;
};

// The live object a named Ref<T> field of the component holds; null when unset, gone or unknown.
template <class T, class Owner>
T* FieldRef(Owner& owner, std::string_view name) {
    FieldLookup<T> lookup(name);
    owner.Fields(lookup);
    return lookup.Found();
}

// A named plain field of the component (a number, a list of records); null when it has no such field.
template <class Value>
class FieldValueLookup {
public:
    explicit FieldValueLookup(std::string_view name) : _name(name) {}

    template <class Field>
    void operator()(std::string_view name, Field& field) {
        if constexpr (std::is_same_v<Field, Value>)
            if (name == _name) _found = &field;
    }
    template <class Field>
    void Inject(Field&) {}

    const Value* Found() const { return _found; }

private:
    std::string_view _name;
    const Value* _found = nullptr;
};

template <class Value, class Owner>
const Value* FieldValue(Owner& owner, std::string_view name) {
    FieldValueLookup<Value> lookup(name);
    owner.Fields(lookup);
    return lookup.Found();
}

}  // namespace petri

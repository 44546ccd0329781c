#pragma once
#include <string_view>

#include "engine/assets/Template.h"
#include "engine/scene/Ref.h"

namespace petri::test {

// Reads whether one named reference field of a component is set, through its field list, so content
// tests can check fields the game keeps private.
class FieldProbe {
public:
    explicit FieldProbe(std::string_view name) : _name(name) {}

    template <class Field>
    void operator()(std::string_view name, Field& field) {
        if (name != _name) return;
        _found = true;
        if constexpr (requires { field.empty(); })
            _set = !field.empty();
        else if constexpr (requires { static_cast<bool>(field); })
            _set = static_cast<bool>(field);
    }
    template <class Field>
    void Inject(Field&) {}

    bool Found() const { return _found; }
    bool Set() const { return _set; }

private:
    std::string_view _name;
    bool _found = false;
    bool _set = false;
};

// True when the component has a field of that name and it refers to something.
template <class Component>
bool IsFieldSet(Component& component, std::string_view name) {
    FieldProbe probe(name);
    component.Fields(probe);
    return probe.Found() && probe.Set();
}

}  // namespace petri::test

/*
 * Sets a component's field by name from a test, by sending a visitor through its Fields method and
 * failing if no field took the value.
 */
#pragma once
#include <string_view>
#include <type_traits>

#include <gtest/gtest.h>

namespace petri::test {

// Writes one named field through a component's field list, as content loading does.
template <class Value>
class FieldSetter {
public:
    FieldSetter(std::string_view name, Value value) : _name(name), _value(std::move(value)) {}

    template <class Field>
    void operator()(std::string_view name, Field& field) {
        if (name != _name) return;
        // Fields visits members of many types, so the assignment is compiled only where the value
        // fits. A matching name with an unfitting type leaves _found false.
        if constexpr (std::is_assignable_v<Field&, const Value&>) {
            field = _value;
            _found = true;
        }
    }
    template <class Field>
    void Inject(Field&) {}

    bool Found() const { return _found; }

private:
    // A view, not a copy: the name's text must outlive the setter.
    std::string_view _name;
    Value _value;
    bool _found = false;
};

template <class Component, class Value>
void SetField(Component& component, std::string_view name, Value value) {
    FieldSetter<Value> setter(name, std::move(value));
    component.Fields(setter);
    // ASSERT returns from SetField alone; the caller carries on after the failure.
    ASSERT_TRUE(setter.Found()) << "no field " << name;
}

}  // namespace petri::test

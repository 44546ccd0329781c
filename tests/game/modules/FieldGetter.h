/*
 * Lets a test read a component's field by name, by sending a visitor through the component's
 * Fields method.
 */
#pragma once
#include <string_view>
#include <type_traits>

#include <gtest/gtest.h>

namespace petri::test {

// Reads one named field through a component's field list.
template <class Value>
class FieldGetter {
public:
    explicit FieldGetter(std::string_view name) : _name(name) {}

    template <class Field>
    void operator()(std::string_view name, Field& field) {
        // Decided at compile time, because the assignment must compile for each field type
        // visited. A field with the right name but an unconvertible type is therefore reported as
        // not found.
        if constexpr (std::is_convertible_v<const Field&, Value>)
            if (name == _name) {
                value = field;
                found = true;
            }
    }
    template <class Field>
    void Inject(Field&) {}

    Value value{};
    bool found = false;

private:
    std::string_view _name;
};

template <class Value, class Component>
Value GetField(Component& component, std::string_view name) {
    FieldGetter<Value> getter(name);
    component.Fields(getter);
    EXPECT_TRUE(getter.found) << "no field " << name;
    // EXPECT does not stop the test, so a missing field yields a value-initialized Value here.
    return getter.value;
}

}  // namespace petri::test

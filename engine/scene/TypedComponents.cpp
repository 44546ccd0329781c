/*
 * Each component remembers the list of its class and its slot there, so Add appends and Remove
 * swaps in the last member without searching.
 */
#include "engine/scene/TypedComponents.h"

namespace petri {

void TypedComponents::Add(Component& c) {
    if (c._class) return;
    auto& members = _byClass[std::type_index(typeid(c))];
    if (!members) {
        members = std::make_unique<std::vector<Component*>>();
        _classes.push_back(members.get());
    }
    c._class = members.get();
    c._classSlot = members->size();
    members->push_back(&c);
}

void TypedComponents::Remove(Component& c) {
    if (!c._class) return;
    std::vector<Component*>& members = *c._class;
    // When c is itself the last member, it just overwrites itself.
    Component* last = members.back();
    members[c._classSlot] = last;
    last->_classSlot = c._classSlot;
    members.pop_back();
    c._class = nullptr;
}

}  // namespace petri

/*
 * Walks a component's fields, skipping plain ones and setting each marked one to the container's
 * instance of that type, or to null with a logged error.
 */
#pragma once
#include <string_view>
#include <typeindex>

#include "engine/inject/DiContainer.h"

namespace petri {

// Visits a field list and fills the fields marked `v.Inject(field)` from a container.
class FieldInjector {
public:
    FieldInjector(const DiContainer& container, const Component& owner) : _container(container), _owner(owner) {}

    template <class T>
    void operator()(std::string_view, T&) {}
    // A pointer to const gets the same binding as a plain one.
    template <class T>
    void Inject(T*& field) {
        field = Resolve<std::remove_const_t<T>>();
    }
    template <class T>
    void Inject(Ref<T>& field) {
        field = Ref<T>(Resolve<T>());
    }

private:
    template <class T>
    T* Resolve() const {
        T* found = _container.Resolve<T>();
        if (!found) ReportMissing(typeid(T));
        return found;
    }
    void ReportMissing(std::type_index type) const;

    // Both are held by reference and must outlive the injector.
    const DiContainer& _container;
    const Component& _owner;
};

}  // namespace petri

#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "engine/assets/FieldReader.h"
#include "engine/assets/FieldValidator.h"
#include "engine/assets/FieldWriter.h"
#include "engine/inject/FieldInjector.h"
#include "engine/scene/World.h"

namespace petri {

// A component kind known by name: how to add one, and its field list seen by each visitor.
struct ComponentKind {
    std::string name;
    std::type_index type;
    Component& (*add)(GameObject&) = nullptr;                  // null for transform kinds
    std::unique_ptr<Transform> (*makeTransform)() = nullptr;  // set for transform kinds only
    void (*read)(Component&, FieldReader&) = nullptr;
    void (*write)(Component&, FieldWriter&) = nullptr;
    void (*inject)(Component&, const DiContainer&) = nullptr;
    // The component's rules and those of the records nested in it; path is the JSON path of its fields.
    void (*validate)(Component&, FieldValidator&, const std::string& path) = nullptr;
    // Whether the component is of this kind or of a kind derived from it.
    bool (*isKindOf)(const Component&) = nullptr;
    // One component of the kind in the loaded scenes, inactive objects included.
    Component* (*findInScenes)() = nullptr;
    // Binds the component as this kind.
    void (*bind)(DiContainer&, Component&) = nullptr;

    bool IsTransform() const { return makeTransform != nullptr; }
};

// Every component kind that content may name, by its class's own name. Each subsystem registers its
// kinds from a registration function the application calls; registering again is harmless.
class ComponentRegistry {
public:
    template <class T>
    static void Register(std::string name) {
        static_assert(std::is_same_v<typename T::FieldListOwner, T>, "a registered kind derives from FieldComponent<T>");
        static_assert(std::is_default_constructible_v<T>, "content creates components with no arguments");
        ComponentKind kind{std::move(name), typeid(T)};
        if constexpr (std::is_base_of_v<Transform, T>) {
            kind.makeTransform = []() -> std::unique_ptr<Transform> { return std::make_unique<T>(); };
        } else {
            kind.add = [](GameObject& object) -> Component& { return object.AddComponent<T>(); };
        }
        kind.read = [](Component& c, FieldReader& reader) { static_cast<T&>(c).Fields(reader); };
        kind.write = [](Component& c, FieldWriter& writer) { static_cast<T&>(c).Fields(writer); };
        kind.inject = [](Component& c, const DiContainer& container) {
            FieldInjector injector(container, c);
            static_cast<T&>(c).Fields(injector);
        };
        kind.validate = [](Component& c, FieldValidator& validator, const std::string& path) {
            validator.Check(static_cast<T&>(c), path);
        };
        kind.isKindOf = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
        kind.findInScenes = []() -> Component* { return World::Instance().FindObjectOfType<T>(true); };
        kind.bind = [](DiContainer& container, Component& c) { container.Bind<T>(static_cast<T&>(c)); };
        Add(std::move(kind));
    }

    // A base class that checks may name (a template "whose root carries an Enemy") though content
    // cannot add it.
    template <class T>
    static void RegisterBase(std::string name) {
        static_assert(std::is_base_of_v<Component, T>);
        AddBase(std::move(name), [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; });
    }

    static const ComponentKind* Find(std::string_view name);
    static const ComponentKind* Find(std::type_index type);
    // The kind of the component's own class; null when that class is not registered.
    static const ComponentKind* KindOf(const Component& component) { return Find(typeid(component)); }
    // Whether the component is of the named kind or base class, or of a kind derived from it.
    static bool IsKindOf(const Component& component, std::string_view kind);

private:
    static void Add(ComponentKind kind);
    static void AddBase(std::string name, bool (*isKindOf)(const Component&));
};

}  // namespace petri

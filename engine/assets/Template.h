#pragma once
#include <string>
#include <string_view>

namespace petri {

class GameObject;
class Transform;

// Where a loaded template lives; handles point at it, so a template can be named before it is built.
struct TemplateSlot {
    std::string name;
    GameObject* root = nullptr;
};

// A template by name: an object tree in the world's template scene, copied by Instantiate.
class Template {
public:
    Template() = default;
    explicit Template(const TemplateSlot* slot) : _slot(slot) {}

    explicit operator bool() const { return _slot && _slot->root; }
    bool operator==(const Template&) const = default;

    // Empty for no template.
    const std::string& Name() const;
    // The template's root object; using an empty handle is a programming error and stops the game.
    const GameObject& Root() const;
    // Why this cannot stand where a copy must carry a component of the registered kind (or of a kind
    // derived from it) on its root; empty when it can. For checks after loading.
    std::string MissingKind(std::string_view kind) const;
    // A plain copy in the loaded scene (or under parent); DiContainer::Instantiate also injects it.
    GameObject& Instantiate(Transform* parent = nullptr) const;

private:
    const TemplateSlot* _slot = nullptr;
};

}  // namespace petri

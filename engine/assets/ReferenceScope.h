#pragma once
#include <functional>
#include <string>
#include <vector>

#include <spdlog/fmt/fmt.h>

#include "engine/assets/LoadError.h"
#include "engine/assets/ReferencePath.h"
#include "engine/assets/TypeName.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace petri {

class TemplateLibrary;

// The registered kind named on object (or its plain transform, "Transform"); null when it has none.
Component* FindComponentOfKind(const GameObject& object, std::string_view kind);

// The object references of one template or scene file, resolved once all its objects exist.
class ReferenceScope {
public:
    explicit ReferenceScope(TemplateLibrary& templates) : _templates(templates) {}

    // In a template, paths start at its root; in a scene, the first name is one of its roots.
    void SetTemplateRoot(GameObject& root) { _templateRoot = &root; }
    void AddSceneRoot(GameObject& root) { _sceneRoots.push_back(&root); }

    template <class Target>
    void Request(Target*& field, ReferencePath path, std::string file, std::string jsonPath) {
        auto assign = [&field](GameObject& object, const ReferencePath& p) { return Assign(object, p, field); };
        _pending.push_back({std::move(file), std::move(jsonPath), std::move(path), assign});
    }
    template <class T>
    void Request(Ref<T>& field, ReferencePath path, std::string file, std::string jsonPath) {
        auto assign = [&field](GameObject& object, const ReferencePath& p) {
            T* target = nullptr;
            std::string error = Assign(object, p, target);
            field = Ref<T>(target);
            return error;
        };
        _pending.push_back({std::move(file), std::move(jsonPath), std::move(path), assign});
    }

    void ResolveAll(std::vector<LoadError>& errors);

private:
    struct Pending {
        std::string file;
        std::string jsonPath;
        ReferencePath path;
        std::function<std::string(GameObject&, const ReferencePath&)> assign;
    };

    // The object a path names, or null with the reason (empty when already reported elsewhere).
    GameObject* FindObject(const ReferencePath& path, std::string& error) const;

    template <class Target>
    static std::string Assign(GameObject& object, const ReferencePath& path, Target*& out) {
        using Plain = std::remove_cv_t<Target>;
        if constexpr (std::is_same_v<Plain, GameObject>) {
            if (!path.kind.empty()) return fmt::format("\"{}\" names a component where an object is expected", path.text);
            out = &object;
            return {};
        } else {
            static_assert(std::is_base_of_v<Component, Plain>, "references name objects or components");
            if (path.kind.empty()) {
                for (const auto& component : object.Components())
                    if (auto* found = dynamic_cast<Plain*>(component.get())) {
                        out = found;
                        return {};
                    }
                return fmt::format("\"{}\" has no {}", path.text, TypeName(typeid(Plain)));
            }
            Component* component = FindComponentOfKind(object, path.kind);
            if (!component) return fmt::format("no {} at \"{}\"", path.kind, path.text);
            auto* found = dynamic_cast<Plain*>(component);
            if (!found) return fmt::format("the {} at \"{}\" is not a {}", path.kind, path.text, TypeName(typeid(Plain)));
            out = found;
            return {};
        }
    }

    TemplateLibrary& _templates;
    GameObject* _templateRoot = nullptr;
    std::vector<GameObject*> _sceneRoots;
    std::vector<Pending> _pending;
};

}  // namespace petri

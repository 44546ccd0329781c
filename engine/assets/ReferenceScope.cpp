/*
 * Turns the queued references into pointers once the objects exist. ResolveAll takes the requests
 * in order, FindObject walks from a root to the named object, and the stored assign callback
 * writes the field or returns a reason. The callbacks hold references to the fields, so those
 * fields must stay where they are until ResolveAll has run.
 */
#include "engine/assets/ReferenceScope.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateLibrary.h"

namespace petri {

Component* FindComponentOfKind(const GameObject& object, std::string_view kind) {
    if (kind == "Transform") return &object.transform();
    for (const auto& component : object.Components()) {
        const ComponentKind* registered = ComponentRegistry::KindOf(*component);
        // The registered name must match exactly, and components without a registered kind are
        // passed over.
        if (registered && registered->name == kind) return component.get();
    }
    return nullptr;
}

void ReferenceScope::ResolveAll(std::vector<LoadError>& errors) {
    for (const Pending& pending : _pending) {
        std::string error;
        if (GameObject* object = FindObject(pending.path, error)) error = pending.assign(*object, pending.path);
        // No object and an empty error means the target template failed and has reported its own
        // errors, so nothing is added here.
        if (!error.empty()) errors.push_back({pending.file, pending.jsonPath, error});
    }
    _pending.clear();
}

GameObject* ReferenceScope::FindObject(const ReferencePath& path, std::string& error) const {
    const GameObject* root = _templateRoot;
    std::string_view inside = path.objectPath;
    if (!path.templateName.empty()) {
        // This may build the named template on the spot. Asking as a Reference also accepts one
        // that is still resolving its own references.
        root = _templates.Require(path.templateName, TemplateLibrary::Use::Reference, error);
        if (!root) return nullptr;
    } else if (!_templateRoot) {
        // In a scene, "Tank/Body/Gun" picks the root "Tank" and then searches for "Body/Gun" below
        // it; "Tank" alone is the root itself. If two roots share a name, the first one added
        // wins.
        const std::size_t slash = inside.find('/');
        const std::string_view rootName = inside.substr(0, slash);
        if (rootName.empty()) {
            error = fmt::format("\"{}\": a scene reference starts with the name of a root object", path.text);
            return nullptr;
        }
        for (GameObject* candidate : _sceneRoots)
            if (candidate->Name() == rootName) {
                root = candidate;
                break;
            }
        if (!root) {
            error = fmt::format("no root object \"{}\" in this scene", rootName);
            return nullptr;
        }
        inside = slash == std::string_view::npos ? std::string_view{} : inside.substr(slash + 1);
    }
    Transform* found = inside.empty() ? &root->transform() : root->transform().Find(inside);
    if (!found) {
        error = fmt::format("no object at \"{}\"", path.text);
        return nullptr;
    }
    return &found->gameObject();
}

}  // namespace petri

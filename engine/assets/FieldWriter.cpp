/*
 * Looks up the registered kind of a component or asset and lets its write function fill a
 * FieldWriter. It also spells object references as paths, found by climbing the transform parents.
 */
#include "engine/assets/FieldWriter.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/assets/ComponentRegistry.h"

namespace petri {

Json FieldWriter::Describe(Component& component, const GameObject* documentRoot) {
    const ComponentKind* kind = ComponentRegistry::KindOf(component);
    if (!kind) return nullptr;
    FieldWriter writer(documentRoot);
    kind->write(component, writer);
    return writer._object;
}

Json FieldWriter::Describe(Asset& asset) {
    const AssetKind* kind = AssetRegistry::Find(typeid(asset));
    if (!kind) return nullptr;
    FieldWriter writer;
    kind->write(asset, writer);
    return writer._object;
}

std::string FieldWriter::PathOf(const GameObject& object) const {
    std::string path;
    const Transform* t = &object.transform();
    // Names are put in front while climbing. Hand under Arm under Body gives "Arm/Hand" when Body
    // is the document root, and "Body/Arm/Hand" without one, with "@" in front for a template. The
    // document root itself gives an empty path.
    for (; t->Parent() && &t->gameObject() != _documentRoot; t = t->Parent())
        path = t->gameObject().Name() + (path.empty() ? "" : "/") + path;
    if (&t->gameObject() == _documentRoot) return path;
    const std::string root = (object.IsTemplate() ? "@" : "") + t->gameObject().Name();
    return path.empty() ? root : root + "/" + path;
}

std::string FieldWriter::PathOf(const Component& component) const {
    const std::string object = PathOf(component.gameObject());
    if (const ComponentKind* kind = ComponentRegistry::KindOf(component)) return object + ":" + kind->name;
    // Covers a transform that has no registered kind.
    if (&component == &component.gameObject().transform()) return object + ":Transform";
    return object;
}

}  // namespace petri

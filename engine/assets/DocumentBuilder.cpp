/*
 * Builds game objects from the JSON of one template or scene file. Build sends each entry to
 * CreatePlain or CreateInstance, which apply the entry's keys, add components and recurse into
 * children through AddChildren. Mistakes are collected with their JSON path while the rest of the
 * document is still built, so one pass can report many. ReadFields notes the components it
 * handles, and ValidateComponents later works through that list. Callers build the roots first,
 * then resolve references, then validate, while the objects still exist.
 */
#include "engine/assets/DocumentBuilder.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Content.h"
#include "engine/assets/ContentJson.h"
#include "engine/assets/FieldReader.h"

namespace petri {

// Members are initialised in the order the class declares them, not in the order listed here.
// _scope needs _templates, and _context needs _file and _scope, so the declarations must keep that
// order.
DocumentBuilder::DocumentBuilder(Content& content, std::string file, Scene& scene, std::vector<LoadError>& errors)
    : _file(std::move(file)),
      _scene(scene),
      _errors(errors),
      _templates(content.Templates()),
      _scope(_templates),
      _context(_file, errors, content, &_scope) {}

GameObject* DocumentBuilder::BuildTemplateRoot(const Json& entry) {
    // The path is empty because a template entry is the whole document.
    GameObject* root = Build(entry, "", nullptr);
    if (root) _scope.SetTemplateRoot(*root);
    return root;
}

std::vector<GameObject*> DocumentBuilder::BuildSceneRoots(const Json& objects) {
    std::vector<GameObject*> roots;
    // A root that cannot be built is left out of the result, so positions in roots may differ from
    // those in the JSON; error paths use the JSON index.
    for (std::size_t i = 0; i < objects.size(); ++i)
        if (GameObject* root = Build(objects[i], "/objects/" + std::to_string(i), nullptr)) {
            _scope.AddSceneRoot(*root);
            roots.push_back(root);
        }
    return roots;
}

bool DocumentBuilder::CheckKeys(const Json& entry, std::initializer_list<std::string_view> allowed, const std::string& path) {
    return petri::CheckKeys(entry, allowed, _file, path, _errors);
}

// True only when the key is present and was read without a new error. A missing key is not
// reported, so callers keep their default and must report required keys themselves.
template <class T>
bool DocumentBuilder::ReadKey(const Json& entry, const char* key, T& out, const std::string& path) {
    const auto it = entry.find(key);
    if (it == entry.end()) return false;
    const std::size_t before = _errors.size();
    ReadValue(*it, out, JsonPathJoin(path, key), _context);
    return _errors.size() == before;
}

GameObject* DocumentBuilder::Build(const Json& entry, const std::string& path, Transform* parent) {
    if (!entry.is_object()) {
        _context.Mismatch(path, "an object entry", entry);
        return nullptr;
    }
    // The "template" key alone decides the form of the entry, and with it which other keys are
    // allowed: "transform" for a plain object, "overrides" for a copy.
    return entry.contains("template") ? CreateInstance(entry, path, parent) : CreatePlain(entry, path, parent);
}

GameObject* DocumentBuilder::CreatePlain(const Json& entry, const std::string& path, Transform* parent) {
    CheckKeys(entry, {"name", "tag", "layer", "active", "position", "rotation", "scale", "transform", "components", "children"},
              path);
    std::string name = "GameObject";
    ReadKey(entry, "name", name, path);

    // The transform kind is settled first because the transform is handed over when the object is
    // created and its fields can be read only after that.
    const ComponentKind* transformKind = nullptr;
    const Json* transformEntry = nullptr;
    if (const auto it = entry.find("transform"); it != entry.end()) {
        const std::string at = JsonPathJoin(path, "transform");
        std::string kindName;
        if (!it->is_object()) {
            _context.Mismatch(at, "{\"kind\": ..., \"fields\": {...}}", *it);
        } else if (CheckKeys(*it, {"kind", "fields"}, at) && ReadKey(*it, "kind", kindName, at)) {
            transformKind = ComponentRegistry::Find(kindName);
            if (!transformKind || !transformKind->IsTransform()) {
                _context.Error(JsonPathJoin(at, "kind"), "unknown transform kind \"" + kindName + "\"");
                // Falls back to a plain Transform, so the rest of the entry is still built and
                // checked.
                transformKind = nullptr;
            } else {
                transformEntry = &*it;
            }
        }
    }
    auto transform = transformKind ? transformKind->makeTransform() : std::make_unique<Transform>();
    // Only a root is given the scene; for a child the parent is passed instead.
    GameObject& object = GameObject::CreateIn(std::move(name), parent, std::move(transform), parent ? nullptr : &_scene);
    ApplyObjectKeys(object, entry, path);
    // Read after the object's own keys, so a transform field that sets the same value wins over
    // "position", "rotation" or "scale".
    if (transformEntry) ReadFields(object.transform(), *transformKind, *transformEntry, JsonPathJoin(path, "transform"));
    if (const auto it = entry.find("components"); it != entry.end()) AddComponents(object, *it, JsonPathJoin(path, "components"));
    if (const auto it = entry.find("children"); it != entry.end()) AddChildren(object, *it, JsonPathJoin(path, "children"));
    return &object;
}

GameObject* DocumentBuilder::CreateInstance(const Json& entry, const std::string& path, Transform* parent) {
    CheckKeys(entry,
              {"template", "name", "tag", "layer", "active", "position", "rotation", "scale", "components", "children", "overrides"},
              path);
    std::string templateName;
    // Build has already seen the key, so a failure here means its value was misread, which ReadKey
    // has reported.
    if (!ReadKey(entry, "template", templateName, path)) return nullptr;
    std::string error;
    const GameObject* original = _templates.Require(templateName, TemplateLibrary::Use::Instance, error);
    if (!original) {
        // Require can return null with an empty error; no message is added here in that case, but
        // the instance is still skipped.
        if (!error.empty()) _context.Error(JsonPathJoin(path, "template"), error);
        return nullptr;
    }
    GameObject& object = Copy(*original, parent);
    if (std::string name; ReadKey(entry, "name", name, path)) object.SetName(std::move(name));
    ApplyObjectKeys(object, entry, path);
    if (const auto it = entry.find("components"); it != entry.end()) AddComponents(object, *it, JsonPathJoin(path, "components"));
    if (const auto it = entry.find("children"); it != entry.end()) AddChildren(object, *it, JsonPathJoin(path, "children"));
    if (const auto it = entry.find("overrides"); it != entry.end()) ApplyOverrides(object, *it, JsonPathJoin(path, "overrides"));
    return &object;
}

// Keys that are missing or misread leave the object as it is, so a copy keeps the values of its
// template unless the entry states others.
void DocumentBuilder::ApplyObjectKeys(GameObject& object, const Json& entry, const std::string& path) {
    if (std::string tag; ReadKey(entry, "tag", tag, path)) object.SetTag(std::move(tag));
    if (int layer = 0; ReadKey(entry, "layer", layer, path)) {
        // Layer 31 is accepted; 32 is reported and the object keeps the layer it had.
        if (layer < 0 || layer > 31) _context.Error(JsonPathJoin(path, "layer"), "a layer is 0 to 31");
        else object.SetLayer(layer);
    }
    // Inactive before any component is added, so none wakes in a live scene.
    if (bool active = true; ReadKey(entry, "active", active, path)) object.SetActive(active);
    Transform& transform = object.transform();
    if (Vec3 position; ReadKey(entry, "position", position, path)) transform.SetLocalPosition(position);
    if (Quat rotation; ReadKey(entry, "rotation", rotation, path)) transform.SetLocalRotation(rotation);
    if (Vec3 scale; ReadKey(entry, "scale", scale, path)) transform.SetLocalScale(scale);
}

void DocumentBuilder::AddComponents(GameObject& object, const Json& list, const std::string& path) {
    if (!list.is_array()) return _context.Mismatch(path, "an array of components", list);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Json& entry = list[i];
        const std::string at = JsonPathJoin(path, std::to_string(i));
        if (!entry.is_object()) {
            _context.Mismatch(at, "{\"kind\": ..., \"fields\": {...}}", entry);
            continue;
        }
        CheckKeys(entry, {"kind", "enabled", "fields"}, at);
        std::string kindName;
        if (!entry.contains("kind")) {
            _context.Error(at, "a component needs a \"kind\"");
            continue;
        }
        if (!ReadKey(entry, "kind", kindName, at)) continue;
        const ComponentKind* kind = ComponentRegistry::Find(kindName);
        if (!kind) {
            _context.Error(JsonPathJoin(at, "kind"), "unknown component kind \"" + kindName + "\"");
            continue;
        }
        // Transform kinds have a null add, so they must be turned away before the call below.
        if (kind->IsTransform()) {
            _context.Error(JsonPathJoin(at, "kind"), "\"" + kindName + "\" is a transform kind: set it with \"transform\"");
            continue;
        }
        Component& component = kind->add(object);
        // SetEnabled is called only to turn a component off; "enabled": true changes nothing.
        if (bool enabled = true; ReadKey(entry, "enabled", enabled, at) && !enabled) component.SetEnabled(false);
        ReadFields(component, *kind, entry, at);
    }
}

void DocumentBuilder::ReadFields(Component& component, const ComponentKind& kind, const Json& entry, const std::string& path) {
    const std::string at = JsonPathJoin(path, "fields");
    // Noted before the early returns, so a component without "fields" keeps its defaults and still
    // has its rules checked.
    _written.push_back({&component, &kind, at});
    const auto it = entry.find("fields");
    if (it == entry.end()) return;
    if (!it->is_object()) return _context.Mismatch(at, "an object of fields", *it);
    FieldReader reader(*it, at, _context);
    kind.read(component, reader);
    reader.ReportUnknownKeys();
}

// Uses the component pointers noted by ReadFields, so it has to run before the built objects are
// destroyed. Components that came with a template copy and were not overridden are not in the
// list. Clearing it keeps a second call from repeating the same errors.
void DocumentBuilder::ValidateComponents() {
    FieldValidator validator(_file, _errors);
    for (const Written& written : _written) written.kind->validate(*written.component, validator, written.fieldsPath);
    _written.clear();
}

void DocumentBuilder::AddChildren(GameObject& object, const Json& list, const std::string& path) {
    if (!list.is_array()) return _context.Mismatch(path, "an array of objects", list);
    // The result is not needed: a child that fails has already reported why. The second child of
    // /objects/0 gets the path /objects/0/children/1.
    for (std::size_t i = 0; i < list.size(); ++i) Build(list[i], JsonPathJoin(path, std::to_string(i)), &object.transform());
}

void DocumentBuilder::ApplyOverrides(GameObject& instance, const Json& list, const std::string& path) {
    if (!list.is_array()) return _context.Mismatch(path, "an array of overrides", list);
    // Pending references hold field addresses; reading a component twice could move them.
    std::vector<const Component*> overridden;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Json& entry = list[i];
        const std::string at = JsonPathJoin(path, std::to_string(i));
        if (!entry.is_object()) {
            _context.Mismatch(at, "{\"path\": ..., \"fields\": {...}}", entry);
            continue;
        }
        CheckKeys(entry, {"path", "fields"}, at);
        std::string text;
        if (!ReadKey(entry, "path", text, at)) {
            // ReadKey also fails on a value it could not read, and has reported that itself; only
            // a missing key still needs a message.
            if (!entry.contains("path")) _context.Error(at, "an override needs a \"path\"");
            continue;
        }
        std::string error;
        // From here on the steps run only while error is empty, so the first failure is the one
        // reported. This relies on Parse filling error whenever it returns no path.
        const auto parsed = ReferencePath::Parse(text, error);
        if (parsed && (!parsed->templateName.empty() || parsed->kind.empty()))
            error = "an override names a component of the copy: \"Child/Path:Kind\"";
        Transform* target = nullptr;
        if (error.empty()) {
            // An empty object path, as in ":Kind", means the root of the copy.
            target = parsed->objectPath.empty() ? &instance.transform() : instance.transform().Find(parsed->objectPath);
            if (!target) error = "no object \"" + parsed->objectPath + "\" in the copy";
        }
        Component* component = error.empty() ? FindComponentOfKind(target->gameObject(), parsed->kind) : nullptr;
        // Looks up the component's own class, which may be derived from the kind named in the
        // path, so that the field list read is that of the actual class.
        const ComponentKind* kind = component ? ComponentRegistry::KindOf(*component) : nullptr;
        if (error.empty() && !kind) error = "no " + parsed->kind + " with fields at \"" + text + "\"";
        // Compares components, not texts, so two different paths that lead to the same component
        // are caught as well.
        if (error.empty() && std::find(overridden.begin(), overridden.end(), component) != overridden.end())
            error = "\"" + text + "\" is already overridden above";
        if (!error.empty()) {
            _context.Error(JsonPathJoin(at, "path"), error);
            continue;
        }
        // Noted only once the entry has passed its checks, so a rejected override does not block a
        // later correct one.
        overridden.push_back(component);
        ReadFields(*component, *kind, entry, at);
    }
}

GameObject& DocumentBuilder::Copy(const GameObject& original, Transform* parent) {
    World& world = World::Instance();
    // Instantiate alone is enough when there is a parent or when the target is the active scene.
    // CheckScenes builds its roots in the template scene, so a root copy there normally takes the
    // longer way below.
    if (parent || &_scene == &world.ActiveScene()) return world.Instantiate(original, parent);
    // A copy lands in its parent's scene; a root in another scene is made under a holder there.
    GameObject& holder = GameObject::CreateIn("Holder", nullptr, std::make_unique<Transform>(), &_scene);
    GameObject& copy = world.Instantiate(original, &holder.transform());
    // The copy has to leave the holder before the holder is destroyed, or it would go with it.
    copy.transform().SetParent(nullptr, false);
    world.Destroy(holder);
    return copy;
}

}  // namespace petri

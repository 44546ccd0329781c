#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Json.h"
#include "engine/assets/LoadError.h"
#include "engine/assets/ReadContext.h"
#include "engine/assets/ReferenceScope.h"
#include "engine/assets/TemplateLibrary.h"

namespace petri {

class Content;
struct ComponentKind;

// Builds the object entries of one template or scene file into a scene, then resolves the file's
// references. Errors go to the list; an entry that cannot be built is left out.
class DocumentBuilder {
public:
    DocumentBuilder(Content& content, std::string file, Scene& scene, std::vector<LoadError>& errors);

    // A template file: one entry, the root that its paths start at.
    GameObject* BuildTemplateRoot(const Json& entry);
    // A scene file's "objects": the roots that its paths start with.
    std::vector<GameObject*> BuildSceneRoots(const Json& objects);
    void ResolveReferences() { _scope.ResolveAll(_errors); }
    // The rules of every component this file wrote fields of (copies of templates were checked with
    // their template); after the references are resolved.
    void ValidateComponents();

private:
    GameObject* Build(const Json& entry, const std::string& path, Transform* parent);
    GameObject* CreatePlain(const Json& entry, const std::string& path, Transform* parent);
    GameObject* CreateInstance(const Json& entry, const std::string& path, Transform* parent);
    void ApplyObjectKeys(GameObject& object, const Json& entry, const std::string& path);
    void AddComponents(GameObject& object, const Json& list, const std::string& path);
    void AddChildren(GameObject& object, const Json& list, const std::string& path);
    void ApplyOverrides(GameObject& instance, const Json& list, const std::string& path);
    void ReadFields(Component& component, const ComponentKind& kind, const Json& entry, const std::string& path);
    // A copy placed in this builder's scene, under parent or as a root.
    GameObject& Copy(const GameObject& original, Transform* parent);
    bool CheckKeys(const Json& entry, std::initializer_list<std::string_view> allowed, const std::string& path);
    template <class T>
    bool ReadKey(const Json& entry, const char* key, T& out, const std::string& path);

    struct Written {
        Component* component;
        const ComponentKind* kind;
        std::string fieldsPath;
    };

    std::string _file;
    Scene& _scene;
    std::vector<LoadError>& _errors;
    TemplateLibrary& _templates;
    ReferenceScope _scope;
    ReadContext _context;
    std::vector<Written> _written;
};

}  // namespace petri

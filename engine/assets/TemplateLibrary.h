#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Json.h"
#include "engine/assets/LoadError.h"
#include "engine/assets/Template.h"
#include "engine/scene/Ref.h"

namespace petri {

class Content;
class GameObject;

// The loaded templates by name. While loading, a template is built when first needed, so templates
// may contain copies of others in any file order.
class TemplateLibrary {
public:
    enum class Use { Instance, Reference };

    explicit TemplateLibrary(Content& content) : _content(content) {}
    TemplateLibrary(const TemplateLibrary&) = delete;
    TemplateLibrary& operator=(const TemplateLibrary&) = delete;

    // False when the name is taken; otherFile names the file that took it.
    bool Declare(const std::string& name, std::string file, Json document, std::string& otherFile);
    const TemplateSlot* Slot(std::string_view name) const;

    // The root of a template, built first if need be. A copy (Instance) needs it complete; a reference
    // also accepts one whose references are being resolved. Null with the reason in error, which is
    // empty when the template's own errors were already reported.
    const GameObject* Require(std::string_view name, Use use, std::string& error);

    void BuildAll(std::vector<LoadError>& errors);
    // Destroys every template built.
    void Clear();

private:
    enum class State { Declared, BuildingTree, Resolving, Built, Failed };
    struct Entry {
        std::unique_ptr<TemplateSlot> slot;
        std::string file;
        Json document;
        State state = State::Declared;
        Ref<GameObject> object;
    };
    void Build(Entry& entry);

    Content& _content;
    std::map<std::string, Entry, std::less<>> _entries;
    std::vector<LoadError>* _errors = nullptr;  // set while building
};

}  // namespace petri

/*
 * Declare stores the documents, then BuildAll turns them into object trees in the world's template
 * scene. Resolving one template's references can call Require for another, which builds that one
 * first, so builds may nest. The state in each entry stops a template from being built twice and
 * reveals cycles.
 */
#include "engine/assets/TemplateLibrary.h"

#include "engine/assets/DocumentBuilder.h"
#include "engine/scene/World.h"

namespace petri {

bool TemplateLibrary::Declare(const std::string& name, std::string file, Json document, std::string& otherFile) {
    if (const auto it = _entries.find(name); it != _entries.end()) {
        otherFile = it->second.file;
        return false;
    }
    Entry entry;
    // The slot has its own allocation, so its address survives the move of the entry into the map
    // and handles can keep pointing at it.
    entry.slot = std::make_unique<TemplateSlot>(TemplateSlot{name, nullptr});
    entry.file = std::move(file);
    entry.document = std::move(document);
    _entries.emplace(name, std::move(entry));
    return true;
}

const TemplateSlot* TemplateLibrary::Slot(std::string_view name) const {
    const auto it = _entries.find(name);
    return it == _entries.end() ? nullptr : it->second.slot.get();
}

const GameObject* TemplateLibrary::Require(std::string_view name, Use use, std::string& error) {
    const auto it = _entries.find(name);
    if (it == _entries.end()) {
        error = "no template named \"" + std::string(name) + "\"";
        return nullptr;
    }
    Entry& entry = it->second;
    // Building needs an error list, which is set only during BuildAll; at other times a declared
    // template falls through to "is not loaded".
    if (entry.state == State::Declared && _errors) Build(entry);
    switch (entry.state) {
        case State::Built: return entry.object.Get();
        case State::Resolving:
            // The tree already exists at this point, so its address can be handed out, but a copy
            // would take over references that are not yet filled in.
            if (use == Use::Reference) return entry.object.Get();
            [[fallthrough]];
        case State::BuildingTree: 
            error = "template \"" + std::string(name) + "\" is still being built: its copies form a cycle";
            return nullptr;
        case State::Failed: error.clear(); return nullptr;
        case State::Declared: break;
    }
    error = "template \"" + std::string(name) + "\" is not loaded";
    return nullptr;
}

void TemplateLibrary::Build(Entry& entry) {
    std::vector<LoadError>& errors = *_errors;
    // Nested builds append to the same list, so a template also fails when one built on its behalf
    // reports errors.
    const std::size_t before = errors.size();
    entry.state = State::BuildingTree;
    DocumentBuilder builder(_content, entry.file, World::Instance().Templates(), errors);
    entry.object = builder.BuildTemplateRoot(entry.document);
    // Set before resolving, so that two templates may refer to each other.
    entry.state = State::Resolving;
    builder.ResolveReferences();
    builder.ValidateComponents();
    if (errors.size() != before || !entry.object) {
        entry.state = State::Failed;
        return;
    }
    // Filled in only on success, so handles to a failed template stay empty.
    entry.slot->root = entry.object.Get();
    entry.state = State::Built;
}

void TemplateLibrary::BuildAll(std::vector<LoadError>& errors) {
    _errors = &errors;
    // Entries that an earlier one already caused to be built are skipped.
    for (auto& [name, entry] : _entries)
        if (entry.state == State::Declared) Build(entry);
    _errors = nullptr;
}

void TemplateLibrary::Clear() {
    for (auto& [name, entry] : _entries)
        if (entry.object) World::Instance().Destroy(*entry.object);
    // This frees the slots, so no Template handle may be used afterwards.
    _entries.clear();
}

}  // namespace petri

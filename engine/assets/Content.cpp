/*
 * Turns content files into data assets, templates and scenes, and hands the scenes to the world as
 * build callbacks. The public loaders gather path and text pairs and end in LoadFiles, which runs
 * in phases: parse, declare names, read asset fields, build templates, validate assets, try out
 * the scenes, register. Later phases depend on what earlier ones stored, so from the field reading
 * on each runs only while the error list is empty. A failure after declaring has begun empties the
 * maps again through Discard. Scene JSON is kept after loading, because BuildScene builds from it
 * whenever the world asks for that scene.
 */
#include "engine/assets/Content.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/assets/AssetRegistry.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ContentJson.h"
#include "engine/assets/DocumentBuilder.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/inject/SceneContext.h"
#include "engine/platform/Embedded.h"

namespace petri {

Content::Content() : _templates(std::make_unique<TemplateLibrary>(*this)) {
    // The loader gives every scene a context, so its kind is always known.
    ComponentRegistry::Register<SceneContext>("SceneContext");
}

Content::~Content() = default;

LoadResult Content::LoadEmbedded() {
    std::vector<ContentFile> files;
    for (const std::string& path : embedded::List("content"))
        files.push_back({path, std::string(*embedded::Find("content", path))});
    return LoadFiles(std::move(files));
}

LoadResult Content::LoadFromDirectory(const std::filesystem::path& folder) {
    LoadResult result;
    std::vector<ContentFile> files = ReadDirectory(folder, result.errors);
    // A file that could not be read stops the load here, so LoadFiles is not given a partial set.
    if (!result.Ok()) return result;
    return LoadFiles(std::move(files));
}

std::vector<ContentFile> Content::ReadDirectory(const std::filesystem::path& folder, std::vector<LoadError>& errors) {
    namespace fs = std::filesystem;
    std::vector<ContentFile> files;
    std::error_code error;
    // The error_code overload returns false for a missing path instead of throwing, so that case
    // is reported here as well.
    if (!fs::is_directory(folder, error)) {
        errors.push_back({folder.string(), "", "not a folder"});
        return files;
    }
    // Directory links are not followed, so a walk stays inside the folder.
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, error);
    // Advancing with the error_code overload ends the walk when a folder cannot be read; the
    // failure is then reported after the loop instead of being thrown.
    for (; !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        if (!it->is_regular_file(error) || it->path().extension() != ".json") continue;
        // generic_string uses forward slashes on every platform, which the "data/" style prefix
        // tests in LoadFiles depend on.
        const std::string path = it->path().lexically_relative(folder).generic_string();
        std::ifstream in(it->path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        // An empty file sets the fail bit on text, not on in, so it is passed on and the parser
        // reports it as bad JSON.
        if (!in) errors.push_back({path, "", "cannot be read"});
        else files.push_back({path, text.str()});
    }
    if (error) errors.push_back({folder.string(), "", "cannot be listed: " + error.message()});
    return files;
}

LoadResult Content::LoadFiles(std::vector<ContentFile> files) {
    LoadResult result;
    auto& errors = result.errors;
    if (_loaded) {
        errors.push_back({"", "", "the content is already loaded"});
        return result;
    }
    // Sorting makes the order of errors, and which of two duplicates is the one reported,
    // independent of the order in which the files were listed.
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.path < b.path; });

    std::vector<ParsedFile> data, templates, scenes;
    for (const ContentFile& file : files) {
        std::vector<ParsedFile>* folder = file.path.starts_with("data/")        ? &data
                                          : file.path.starts_with("templates/") ? &templates
                                          : file.path.starts_with("scenes/")    ? &scenes
                                                                                : nullptr;
        if (!folder) {
            errors.push_back({file.path, "", "content files belong in data/, templates/ or scenes/"});
            continue;
        }
        // A file that fails to parse has added its error already; the loop goes on so that one
        // load reports the bad files together.
        if (auto json = ParseContentJson(file.text, file.path, errors)) folder->push_back({file.path, std::move(*json)});
    }
    // Nothing has been stored in the members up to here, so this return needs no Discard.
    if (!result.Ok()) return result;

    // Pending entries point into the JSON held by data and at assets owned by _assets, so neither
    // may be changed or released before ValidateAssets is done.
    std::vector<PendingAsset> pending;
    // Names from all files are declared before any fields are read, so an asset may refer to one
    // declared in a later file.
    for (const ParsedFile& file : data) DeclareAssets(file, pending, errors);
    for (ParsedFile& file : templates) DeclareTemplate(file, errors);
    for (ParsedFile& file : scenes) DeclareScene(file, errors);
    if (result.Ok()) ReadAssetFields(pending, errors);
    if (result.Ok()) _templates->BuildAll(errors);
    // Cross-field rules may look into the templates an asset names, so they run once those exist.
    if (result.Ok()) ValidateAssets(pending, errors);
    if (result.Ok()) CheckScenes(errors);
    if (!result.Ok()) {
        // _loaded is still false at this point, so another load can be tried after the maps are
        // emptied.
        Discard();
        return result;
    }
    World& world = World::Instance();
    // The callback holds this and an index, not the scene, and looks the scene up when it runs.
    // This object therefore has to outlive the callback's use.
    for (const auto& [index, scene] : _scenes) world.RegisterScene(index, scene.name, [this, i = index] { BuildScene(i); });
    _loaded = true;
    return result;
}

void Content::DeclareAssets(const ParsedFile& file, std::vector<PendingAsset>& pending, std::vector<LoadError>& errors) {
    ReadContext context(file.path, errors, *this, nullptr);
    if (!file.json.is_array()) return context.Mismatch("", "an array of data assets", file.json);
    for (std::size_t i = 0; i < file.json.size(); ++i) {
        const Json& entry = file.json[i];
        const std::string path = fmt::format("/{}", i);  // GCC 12 misreads "/" + to_string under -O2
        if (!entry.is_object()) {
            context.Mismatch(path, "{\"kind\": ..., \"name\": ..., \"fields\": {...}}", entry);
            continue;
        }
        // This check comes before the error count is taken below, so an unknown key is reported
        // without skipping the entry. The entry's other mistakes still show in the same load,
        // which fails in any case.
        CheckKeys(entry, {"kind", "name", "fields"}, file.path, path, errors);
        std::string kindName, name;
        // Comparing the count afterwards tells whether this entry added an error, whatever earlier
        // entries or files reported.
        const std::size_t before = errors.size();
        if (!entry.contains("kind") || !entry.contains("name")) context.Error(path, "a data asset needs a \"kind\" and a \"name\"");
        if (entry.contains("kind")) ReadValue(entry["kind"], kindName, path + "/kind", context);
        if (entry.contains("name")) ReadValue(entry["name"], name, path + "/name", context);
        // Stays null when the entry has no fields; ReadAssetFields then skips it and the asset
        // keeps its defaults, though its rules are still checked.
        const Json* fields = entry.contains("fields") ? &entry["fields"] : nullptr;
        if (fields && !fields->is_object()) context.Mismatch(path + "/fields", "an object of fields", *fields);
        if (errors.size() != before) continue;
        const AssetKind* kind = AssetRegistry::Find(kindName);
        if (!kind) {
            context.Error(path + "/kind", "unknown data asset kind \"" + kindName + "\"");
            continue;
        }
        // Names are shared across kinds: two assets of different kinds cannot both be called
        // "Basic".
        if (const auto other = _assetFiles.find(name); other != _assetFiles.end()) {
            context.Error(path + "/name", "duplicate data asset name \"" + name + "\" (also in " + other->second + ")");
            continue;
        }
        auto asset = kind->create();
        asset->SetAssetName(name);
        // The raw pointer is taken before the unique_ptr is moved into the map below. Moving the
        // owner does not move the asset, so the pointer stays good.
        pending.push_back({asset.get(), kind, file.path, path, fields});
        _assetFiles.emplace(name, file.path);
        _assets.emplace(name, std::move(asset));
    }
}

void Content::DeclareTemplate(ParsedFile& file, std::vector<LoadError>& errors) {
    ReadContext context(file.path, errors, *this, nullptr);
    if (!file.json.is_object()) return context.Mismatch("", "an object entry", file.json);
    if (!file.json.contains("name")) return context.Error("", "a template needs a \"name\"");
    std::string name;
    const std::size_t before = errors.size();
    // The name is copied out first because the whole document is moved into the library below.
    ReadValue(file.json["name"], name, "/name", context);
    if (errors.size() != before) return;
    if (std::string other; !_templates->Declare(name, file.path, std::move(file.json), other))
        context.Error("/name", "duplicate template name \"" + name + "\" (also in " + other + ")");
}

void Content::DeclareScene(ParsedFile& file, std::vector<LoadError>& errors) {
    ReadContext context(file.path, errors, *this, nullptr);
    const Json& json = file.json;
    if (!json.is_object()) return context.Mismatch("", "{\"index\": ..., \"name\": ..., \"objects\": [...]}", json);
    CheckKeys(json, {"index", "name", "objects"}, file.path, "", errors);
    if (!json.contains("index") || !json.contains("name")) return context.Error("", "a scene needs an \"index\" and a \"name\"");
    int index = 0;
    std::string name;
    const std::size_t before = errors.size();
    ReadValue(json["index"], index, "/index", context);
    ReadValue(json["name"], name, "/name", context);
    // A scene without "objects" is a valid empty scene; BuildScene still gives it a context.
    Json objects = json.contains("objects") ? json["objects"] : Json::array();
    if (!objects.is_array()) context.Mismatch("/objects", "an array of objects", objects);
    if (errors.size() != before) return;
    if (const auto other = _scenes.find(index); other != _scenes.end())
        return context.Error("/index", "duplicate scene index " + std::to_string(index) + " (also in " + other->second.file + ")");
    _scenes.emplace(index, SceneSource{std::move(name), file.path, std::move(objects)});
}

void Content::ReadAssetFields(const std::vector<PendingAsset>& pending, std::vector<LoadError>& errors) {
    for (const PendingAsset& entry : pending) {
        if (!entry.fields) continue;
        ReadContext context(entry.file, errors, *this, nullptr);
        FieldReader reader(*entry.fields, entry.path + "/fields", context);
        entry.kind->read(*entry.asset, reader);
        // Runs after the read, when the reader has been through the kind's field list and can tell
        // which keys were not in it.
        reader.ReportUnknownKeys();
    }
}

void Content::ValidateAssets(const std::vector<PendingAsset>& pending, std::vector<LoadError>& errors) {
    for (const PendingAsset& entry : pending) {
        FieldValidator validator(entry.file, errors);
        entry.kind->validate(*entry.asset, validator, entry.path + "/fields");
    }
}

void Content::CheckScenes(std::vector<LoadError>& errors) {
    World& world = World::Instance();
    for (const auto& [index, scene] : _scenes) {
        DocumentBuilder builder(*this, scene.file, world.Templates(), errors);
        const std::vector<GameObject*> roots = builder.BuildSceneRoots(scene.objects);
        // Waits until the scene's roots are all built, so a reference can point to an object that
        // comes later in the file.
        builder.ResolveReferences();
        builder.ValidateComponents();
        // Counted over all roots together, inactive objects included, because BuildScene uses a
        // single context for the whole scene.
        std::size_t contexts = 0;
        for (GameObject* root : roots) contexts += root->GetComponentsInChildren<SceneContext>(true).size();
        if (contexts > 1) errors.push_back({scene.file, "/objects", "a scene has at most one SceneContext"});
        // The trial objects go once they are checked; the real ones are built anew by BuildScene.
        for (GameObject* root : roots) world.Destroy(*root);
    }
}

void Content::BuildScene(int index) {
    const SceneSource& scene = _scenes.at(index);
    std::vector<LoadError> errors;
    DocumentBuilder builder(*this, scene.file, World::Instance().ActiveScene(), errors);
    const std::vector<GameObject*> roots = builder.BuildSceneRoots(scene.objects);
    builder.ResolveReferences();
    // Errors are only logged here: CheckScenes has already built the same JSON at load, and the
    // scene starts with whatever could be built.
    for (const LoadError& error : errors) Log::Error("{}", error.ToString());
    SceneContext* context = nullptr;
    // Takes the first context in root order, inactive ones included, and creates one when there is
    // none.
    for (GameObject* root : roots)
        if (!context) context = root->GetComponentInChildren<SceneContext>(true);
    if (!context) context = &GameObject::Create("SceneContext").AddComponent<SceneContext>();
    // Comes last, after the objects exist and their references are resolved.
    context->Build();
}

void Content::Discard() {
    // Templates go before the assets, since fields of their components may point to assets.
    _templates->Clear();
    _scenes.clear();
    _assets.clear();
    _assetFiles.clear();
}

const Asset* Content::FindAsset(std::string_view name) const {
    // The map's transparent comparator lets a string_view be looked up without making a string.
    const auto it = _assets.find(name);
    return it == _assets.end() ? nullptr : it->second.get();
}

Template Content::FindTemplate(std::string_view name) const {
    const TemplateSlot* slot = _templates->Slot(name);
    // A template that is declared but not yet built has a slot without a root, and gives an empty
    // Template too.
    return slot && slot->root ? Template(slot) : Template();
}

}  // namespace petri

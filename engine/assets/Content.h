#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/Json.h"
#include "engine/assets/LoadError.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/scene/World.h"

namespace petri {

struct AssetKind;

// One content file: its path under the content folder ("templates/Bullet.json") and its text.
struct ContentFile {
    std::string path;
    std::string text;
};

// The world's loaded content: data assets by name, templates (built into the template scene) and the
// scenes, registered with the world by index. Loading is all or nothing: with any error nothing stays
// loaded and the result lists every error found.
class Content : public WorldService {
public:
    Content();
    ~Content() override;

    // The content of the current world.
    static Content& Instance() { return World::Instance().Service<Content>(); }

    // The files embedded in the binary (set "content").
    LoadResult LoadEmbedded();
    LoadResult LoadFromDirectory(const std::filesystem::path& folder);
    LoadResult LoadFiles(std::vector<ContentFile> files);
    // The .json files under folder, with paths relative to it; problems go to errors.
    static std::vector<ContentFile> ReadDirectory(const std::filesystem::path& folder, std::vector<LoadError>& errors);

    bool IsLoaded() const { return _loaded; }
    const Asset* FindAsset(std::string_view name) const;
    template <class T>
    const T* Find(std::string_view name) const {
        return dynamic_cast<const T*>(FindAsset(name));
    }
    // Every asset of kind T, in name order.
    template <class T>
    std::vector<const T*> FindAll() const {
        std::vector<const T*> found;
        for (const auto& [name, asset] : _assets)
            if (const T* typed = dynamic_cast<const T*>(asset.get())) found.push_back(typed);
        return found;
    }
    // Empty when there is no such template.
    Template FindTemplate(std::string_view name) const;
    TemplateLibrary& Templates() const { return *_templates; }

private:
    struct ParsedFile {
        std::string path;
        Json json;
    };
    struct PendingAsset {
        Asset* asset;
        const AssetKind* kind;
        std::string file;
        std::string path;
        const Json* fields;
    };
    struct SceneSource {
        std::string name;
        std::string file;
        Json objects;
    };

    void DeclareAssets(const ParsedFile& file, std::vector<PendingAsset>& pending, std::vector<LoadError>& errors);
    void DeclareTemplate(ParsedFile& file, std::vector<LoadError>& errors);
    void DeclareScene(ParsedFile& file, std::vector<LoadError>& errors);
    void ReadAssetFields(const std::vector<PendingAsset>& pending, std::vector<LoadError>& errors);
    void ValidateAssets(const std::vector<PendingAsset>& pending, std::vector<LoadError>& errors);
    // Builds every scene once in the template scene, so its errors show now rather than at its load.
    void CheckScenes(std::vector<LoadError>& errors);
    void BuildScene(int index);
    void Discard();

    std::map<std::string, std::unique_ptr<Asset>, std::less<>> _assets;
    std::map<std::string, std::string, std::less<>> _assetFiles;
    std::unique_ptr<TemplateLibrary> _templates;
    std::map<int, SceneSource> _scenes;
    bool _loaded = false;
};

}  // namespace petri

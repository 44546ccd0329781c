#pragma once
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/DataFolder.h"
#include "engine/scene/World.h"
#include "game/ads/AdProvider.h"
#include "game/train/FieldSetter.h"

namespace petri::test {

// A provider whose advertisements close when the test says so.
class ScriptedProvider : public AdProvider {
public:
    // No banner at start, so the shown list holds only what a test asks for.
    ScriptedProvider() { _showBannerAtStart = false; }

    bool IsAdReady(AdType adType) const override { return adType != AdType::All && ready; }
    void ShowAd(AdType adType, const std::string& placement) override { shown.emplace_back(adType, placement); }
    void HideAd(AdType adType) override { hidden.push_back(adType); }

    void Close(AdType adType, const std::string& placement, bool rewarded = false) {
        SetRewardReceived(rewarded);
        OnAdClosed.Invoke(adType, placement);
    }
    void FailDisplay(AdType adType, const std::string& placement) { OnAdDisplayFailed.Invoke(adType, placement); }

    bool ready = true;
    std::vector<std::pair<AdType, std::string>> shown;
    std::vector<AdType> hidden;
};

// Lets a test run a frame of a given real length.
inline void RunRealSeconds(World& world, double seconds, double frame = 0.25) {
    for (double passed = 0; passed < seconds - 1e-9; passed += frame) world.Frame(frame);
}

// A fresh data folder for one test, removed afterwards.
class TemporaryDataFolder {
public:
    TemporaryDataFolder() {
        _path = std::filesystem::temp_directory_path() /
                ("petri-ads-" + std::to_string(::getpid()) + "-" + std::to_string(++_count));
        std::filesystem::remove_all(_path);
        DataFolder::Set(_path);
    }
    ~TemporaryDataFolder() {
        DataFolder::Set({});
        std::filesystem::remove_all(_path);
    }
    TemporaryDataFolder(const TemporaryDataFolder&) = delete;
    TemporaryDataFolder& operator=(const TemporaryDataFolder&) = delete;

    // The analytics events written so far, one per line.
    std::vector<nlohmann::ordered_json> AnalyticsLines() const {
        std::vector<nlohmann::ordered_json> lines;
        std::ifstream file(_path / "analytics.jsonl");
        for (std::string line; std::getline(file, line);) lines.push_back(nlohmann::ordered_json::parse(line));
        return lines;
    }

private:
    std::filesystem::path _path;
    static inline int _count = 0;
};

}  // namespace petri::test

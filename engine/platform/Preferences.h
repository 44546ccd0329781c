#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace petri {

// Persistent key-value preferences: ints, floats and texts in a JSON file of the data folder,
// written (atomically) at every change. A value is read back only as the kind it was stored as;
// any other read gives the caller's default.
class Preferences {
public:
    Preferences() = delete;

    static constexpr const char* kFileName = "preferences.json";

    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static int GetInt(const std::string& key, int defaultValue);
    static float GetFloat(const std::string& key, float defaultValue);
    static std::string GetString(const std::string& key, const std::string& defaultValue);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);

    static std::filesystem::path FilePath();

private:
    // The values of the current data folder, read from its file on first use after a folder change.
    static nlohmann::ordered_json& Values();
    static void Store(const std::string& key, nlohmann::ordered_json value);
    static void Persist();

    static inline std::filesystem::path _loadedFrom;
    static inline nlohmann::ordered_json _values = nlohmann::ordered_json::object();
};

}  // namespace petri

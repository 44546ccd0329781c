/*
 * Keeps the preferences of one file in memory and writes the whole set back after a change. Reads
 * and changes go through Values, which loads the file again when the data folder has moved.
 */
#include "engine/platform/Preferences.h"

#include <limits>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFolder.h"

namespace petri {

std::filesystem::path Preferences::FilePath() { return DataFolder::Path() / kFileName; }

nlohmann::ordered_json& Preferences::Values() {
    const std::filesystem::path path = FilePath();
    if (path == _loadedFrom) return _values;
    _loadedFrom = path;
    // Starting from an empty object means a missing file, or a damaged one with no usable backup,
    // leaves no values from the previous folder behind.
    _values = nlohmann::ordered_json::object();
    AtomicFile::ReadRecovering(path, "preferences file", [](const std::string& text, std::string& problem) {
        auto parsed = nlohmann::ordered_json::parse(text, nullptr, false);
        // Parsing with exceptions off marks bad text as discarded. Refusing it here is what sends
        // ReadRecovering to the backup.
        if (parsed.is_discarded() || !parsed.is_object()) {
            problem = "not a JSON object";
            return false;
        }
        _values = std::move(parsed);
        return true;
    });
    return _values;
}

void Preferences::Store(const std::string& key, nlohmann::ordered_json value) {
    // Values loads the file first, so writing one key keeps the others.
    Values()[key] = std::move(value);
    Persist();
}

void Preferences::Persist() {
    // Writes _values as it stands, so callers go through Values beforehand. If the write fails,
    // the change still holds in memory.
    if (DataFolder::Ensure()) AtomicFile::Write(FilePath(), _values.dump(4));
}

void Preferences::SetInt(const std::string& key, int value) { Store(key, value); }
void Preferences::SetFloat(const std::string& key, float value) { Store(key, value); }
void Preferences::SetString(const std::string& key, const std::string& value) { Store(key, value); }

int Preferences::GetInt(const std::string& key, int defaultValue) {
    const auto& values = Values();
    const auto it = values.find(key);
    if (it == values.end() || !it->is_number_integer()) return defaultValue;
    // Checked before the signed conversion, which would turn 18446744073709551615 into -1 and let
    // it pass the range test below.
    if (it->is_number_unsigned() && it->get<unsigned long long>() > std::numeric_limits<int>::max()) return defaultValue;
    const auto value = it->get<long long>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return defaultValue;
    return static_cast<int>(value);
}

float Preferences::GetFloat(const std::string& key, float defaultValue) {
    const auto& values = Values();
    const auto it = values.find(key);
    // A whole number is not accepted: 3 in the file gives the default, 3.0 gives 3.
    return it != values.end() && it->is_number_float() ? it->get<float>() : defaultValue;
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) {
    const auto& values = Values();
    const auto it = values.find(key);
    return it != values.end() && it->is_string() ? it->get<std::string>() : defaultValue;
}

bool Preferences::HasKey(const std::string& key) { return Values().contains(key); }

void Preferences::DeleteKey(const std::string& key) {
    // Deleting an absent key leaves the file untouched.
    if (Values().erase(key) > 0) Persist();
}

}  // namespace petri

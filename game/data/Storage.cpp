/*
 * Holds the parts of saving and loading that do not depend on the record type. PathOf turns a name
 * into a path before the templates in the header touch the disk, and WriteFile takes the finished
 * text. The preference functions bypass the files and go straight to Preferences.
 */
#include "game/data/Storage.h"

#include "engine/platform/DataFolder.h"
#include "engine/platform/Preferences.h"

namespace petri {

std::filesystem::path Storage::DefaultSavePath() { return DataFolder::Path() / kDefaultFileName; }

std::optional<std::filesystem::path> Storage::PathOf(std::string_view fileName) {
    if (fileName.empty()) return DefaultSavePath();
    // The length 3 is needed because the set contains a null character, at which a plain literal
    // would end. Two dots are refused anywhere, so "a..b" fails too.
    const bool unsafe = fileName.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos ||
                        fileName.find("..") != std::string_view::npos;
    if (unsafe) {
        Log::Error("[Storage] refused the file name \"{}\": it could leave the data folder", fileName);
        return std::nullopt;
    }
    // The extension is always added: "data" names the default file, but "data.gd" becomes
    // "data.gd.gd".
    return DataFolder::Path() / (std::string(fileName) + ".gd");
}

bool Storage::WriteFile(const std::filesystem::path& path, const std::string& contents) {
    // The write is tried only once the folder is there.
    return DataFolder::Ensure() && AtomicFile::Write(path, contents);
}

bool Storage::UnknownFormat(SaveFormat format) {
    Log::Error("[Storage] unknown save format {}; nothing is written or read", static_cast<int>(format));
    // The constant false lets Save return this call directly.
    return false;
}

void Storage::ReportSkipped(const std::filesystem::path& path, const std::vector<std::string>& members) {
    std::string names;
    for (const std::string& member : members) names += (names.empty() ? "" : ", ") + member;
    Log::Warning("[Storage] {}: kept the defaults of members with unexpected values: {}", path.string(), names);
}

void Storage::SaveInt(const std::string& key, int value) { Preferences::SetInt(key, value); }
void Storage::SaveString(const std::string& key, const std::string& value) { Preferences::SetString(key, value); }
void Storage::SaveFloat(const std::string& key, float value) { Preferences::SetFloat(key, value); }
void Storage::SaveBool(const std::string& key, bool value) { Preferences::SetInt(key, value ? 1 : 0); }
int Storage::LoadInt(const std::string& key, int defaultValue) { return Preferences::GetInt(key, defaultValue); }
std::string Storage::LoadString(const std::string& key, const std::string& defaultValue) {
    return Preferences::GetString(key, defaultValue);
}
float Storage::LoadFloat(const std::string& key, float defaultValue) { return Preferences::GetFloat(key, defaultValue); }
bool Storage::LoadBool(const std::string& key, bool defaultValue) {
    // The default takes the same 1 or 0 form, so it survives the comparison when GetInt hands it
    // back.
    return Preferences::GetInt(key, defaultValue ? 1 : 0) == 1;
}
void Storage::DeleteKey(const std::string& key) { Preferences::DeleteKey(key); }

void Storage::Clear() {
    // A false result is taken to mean there was no file and is logged as information only.
    if (!AtomicFile::Remove(DefaultSavePath()))
        Log::Info("[Storage] there is no save file in " + DefaultSavePath().string());
}

}  // namespace petri

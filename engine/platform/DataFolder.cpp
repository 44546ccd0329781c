#include "engine/platform/DataFolder.h"

#include <cstdlib>
#include <system_error>

#include "engine/core/Log.h"

namespace petri {
namespace {

constexpr const char* kFolderName = "petri-express";

// An environment variable naming an absolute folder; relative values are ignored, as XDG asks.
std::filesystem::path AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return {};
    std::filesystem::path path(value);
    return path.is_absolute() ? path : std::filesystem::path();
}

}  // namespace

void DataFolder::Set(std::filesystem::path path) { _chosen = std::move(path); }

std::filesystem::path DataFolder::Path() {
    if (!_chosen.empty()) return _chosen;
    if (auto xdg = AbsoluteFromEnvironment("XDG_DATA_HOME"); !xdg.empty()) return xdg / kFolderName;
    if (auto home = AbsoluteFromEnvironment("HOME"); !home.empty()) return home / ".local" / "share" / kFolderName;
    return kFolderName;
}

bool DataFolder::Ensure() {
    const std::filesystem::path folder = Path();
    std::error_code error;
    if (std::filesystem::is_directory(folder, error)) return true;
    std::filesystem::create_directories(folder, error);
    if (error) {
        Log::Error("Cannot create the data folder {}: {}", folder.string(), error.message());
        return false;
    }
    return true;
}

}  // namespace petri

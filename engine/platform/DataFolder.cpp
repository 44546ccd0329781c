/*
 * Resolves the data folder afresh at each call, so a choice made through Set takes effect at once.
 * Ensure creates the folder and passes a failure to WriteFailures for logging, while WriteProblem
 * makes a trial write and hands the reason back to its caller without logging it.
 */
#include "engine/platform/DataFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/WriteFailures.h"

namespace petri {
namespace {

constexpr const char* kFolderName = "petri-express";

// An environment variable naming an absolute folder; relative values are ignored, as XDG asks.
std::filesystem::path AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return {};
    std::filesystem::path path(value);
    // An empty result stands for unset, empty and relative values alike, which lets Path fall
    // through to its next choice.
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
        WriteFailures::Report(folder, fmt::format("Cannot create the data folder {}: {}", folder.string(), error.message()));
        return false;
    }
    // Clears the folder's failure record, which would otherwise keep silencing the files inside
    // it.
    WriteFailures::Succeeded(folder);
    return true;
}

std::optional<std::string> DataFolder::WriteProblem() {
    const std::filesystem::path folder = Path();
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        std::filesystem::create_directories(folder, error);
        if (error) return "it cannot be created: " + error.message();
    }
    const std::filesystem::path probe = folder / ".write-check";
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return std::string("no file can be created in it: ") + std::strerror(errno);
    // A full disk often takes the empty file and refuses its first bytes.
    static constexpr char kBytes[] = "petri-express write check\n";
    std::optional<std::string> problem;
    // The flush matters because write may only fill the system's cache, so a disk error can first
    // show up in fsync. The count leaves out the text's terminating zero.
    if (::write(fd, kBytes, sizeof kBytes - 1) != static_cast<ssize_t>(sizeof kBytes - 1) || ::fsync(fd) != 0)
        problem = std::string("a file in it cannot be written: ") + std::strerror(errno);
    // Closing can report a delayed write error too; a problem found earlier keeps its own text.
    if (::close(fd) != 0 && !problem) problem = std::string("a file in it cannot be written: ") + std::strerror(errno);
    // With an error code passed, a failed removal does not throw, and it does not change the
    // answer.
    std::filesystem::remove(probe, error);
    return problem;
}

}  // namespace petri

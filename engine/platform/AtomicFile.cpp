#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/WriteFailures.h"

namespace petri {
namespace {

std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix) {
    std::filesystem::path result = path;
    result += std::string(suffix);
    return result;
}

// Writes and flushes to the disk, so a crash after the rename finds the whole new content.
bool WriteDurably(const std::filesystem::path& path, std::string_view contents, std::string& problem) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        problem = std::strerror(errno);
        return false;
    }
    bool ok = true;
    while (ok && !contents.empty()) {
        const ssize_t written = ::write(fd, contents.data(), contents.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            ok = false;
            problem = std::strerror(errno);
            break;
        }
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        problem = std::strerror(errno);
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        problem = std::strerror(errno);
    }
    return ok;
}

// Makes the rename itself durable; failing that is harmless, so it is not reported.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Temporary file beside the target, flushed, then renamed over it: a reader finds the old content
// or the new, never a part.
bool WriteThenRename(const std::filesystem::path& path, std::string_view contents, std::string& problem) {
    const std::filesystem::path temporary = WithSuffix(path, ".tmp");
    std::error_code ignored;
    if (!WriteDurably(temporary, contents, problem)) {
        problem = "cannot write " + temporary.string() + ": " + problem;
        std::filesystem::remove(temporary, ignored);
        return false;
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        problem = "cannot replace it: " + error.message();
        std::filesystem::remove(temporary, ignored);
        return false;
    }
    SyncFolder(path.parent_path());
    return true;
}

// The current content becomes the backup, written the same way, so a crash never leaves a torn one.
void KeepBackup(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return;
    const std::filesystem::path backup = AtomicFile::BackupPath(path);
    const auto current = AtomicFile::Read(path);
    std::string problem = "it cannot be read";
    // A backup that cannot be made must not stop the save itself.
    if (current && WriteThenRename(backup, *current, problem))
        WriteFailures::Succeeded(backup);
    else
        WriteFailures::Report(backup, fmt::format("Cannot keep a backup of {}: {}", path.string(), problem));
}

// With keepBackup the old content is kept first.
bool Replace(const std::filesystem::path& path, std::string_view contents, bool keepBackup) {
    if (keepBackup) KeepBackup(path);
    std::string problem;
    if (!WriteThenRename(path, contents, problem)) {
        WriteFailures::Report(path, fmt::format("Cannot write {}: {}", path.string(), problem));
        return false;
    }
    WriteFailures::Succeeded(path);
    return true;
}

}  // namespace

std::filesystem::path AtomicFile::BackupPath(const std::filesystem::path& path) { return WithSuffix(path, ".bak"); }

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view contents) {
    return Replace(path, contents, true);
}

std::optional<std::string> AtomicFile::Read(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream contents;
    contents << file.rdbuf();
    if (file.bad()) return std::nullopt;
    return std::move(contents).str();
}

bool AtomicFile::Remove(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::remove(BackupPath(path), error);
    return std::filesystem::remove(path, error);
}

AtomicFile::Source AtomicFile::ReadRecovering(const std::filesystem::path& path, std::string_view what,
                                              const Parser& parse) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return Source::Missing;
    const auto tryParse = [&parse](const std::filesystem::path& file, std::string& text, std::string& problem) {
        auto contents = Read(file);
        if (!contents) {
            problem = "it cannot be opened";
            return false;
        }
        text = std::move(*contents);
        return parse(text, problem);
    };
    std::string text;
    std::string problem;
    if (tryParse(path, text, problem)) return Source::File;
    const std::filesystem::path backup = BackupPath(path);
    std::string backupProblem;
    if (std::filesystem::exists(backup, error) && tryParse(backup, text, backupProblem)) {
        Log::Error("The {} {} is damaged ({}); recovered it from the backup {}.", what, path.string(), problem,
                   backup.string());
        // Put the good content back now, so the next save keeps it as the backup, not the damage.
        Replace(path, text, false);
        return Source::Backup;
    }
    Log::Error("The {} {} is damaged ({}) and there is no usable backup; starting afresh.", what, path.string(), problem);
    return Source::None;
}

}  // namespace petri

#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace petri {

// Whole-file reads and writes that never leave a half-written file: a write goes to a temporary
// file beside the target, is flushed to the disk and renamed over the target, and the previous
// content is kept, the same way, as a backup (the target's name followed by ".bak").
class AtomicFile {
public:
    AtomicFile() = delete;

    // Where a file read comes from after ReadRecovering.
    enum class Source { Missing, File, Backup, None };

    // Replaces the file's whole content; false when the disk refuses, logged once until a write of
    // the file succeeds again.
    static bool Write(const std::filesystem::path& path, std::string_view contents);
    // The whole content; none when the file cannot be opened.
    static std::optional<std::string> Read(const std::filesystem::path& path);
    static std::filesystem::path BackupPath(const std::filesystem::path& path);
    // Removes the file and its backup; false when there was no file.
    static bool Remove(const std::filesystem::path& path);

    // A parser takes the text and either accepts it or explains what is wrong with it.
    using Parser = std::function<bool(const std::string& text, std::string& problem)>;

    // Reads the file through parse. A missing file gives Missing and no log line. A damaged one
    // (unreadable or refused by parse) falls back to the backup: Backup when that parses, else None;
    // either way one error line names the file, what was wrong and what was done. `what` names the
    // file in that line ("progress file").
    static Source ReadRecovering(const std::filesystem::path& path, std::string_view what, const Parser& parse);
};

}  // namespace petri

#pragma once
#include <filesystem>
#include <string_view>

namespace petri {

// Failed writes are logged once per file, not at every save: a full or read-only disk would
// otherwise repeat the same line all game long. A later success of the file re-arms its line. A
// folder reported as failing silences the files in it: that line already said it.
class WriteFailures {
public:
    WriteFailures() = delete;

    // Logs text as an error unless the failure of the file, or of a folder holding it, has been
    // logged since its last success.
    static void Report(const std::filesystem::path& file, std::string_view text);
    static void Succeeded(const std::filesystem::path& file);
};

}  // namespace petri

#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace petri {

// The application's persistent data folder: progress, preferences, analytics and the log live here.
class DataFolder {
public:
    DataFolder() = delete;

    // The folder given on the command line (--data-dir); an empty path goes back to the platform's.
    static void Set(std::filesystem::path path);
    // The chosen folder, else $XDG_DATA_HOME/petri-express, else ~/.local/share/petri-express
    // (./petri-express with no home at all). Not created here.
    static std::filesystem::path Path();
    // Creates the folder when it is missing; false when that fails, logged once until it succeeds.
    static bool Ensure();
    // Why nothing can be saved in the folder (it is created if missing, and a small file is written,
    // flushed and removed there); none when it can be written.
    static std::optional<std::string> WriteProblem();

private:
    static inline std::filesystem::path _chosen;
};

}  // namespace petri

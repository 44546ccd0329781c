#pragma once
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace petri::test {

struct GameRun {
    int status = -1;  // the exit status; -1 when the game did not exit by itself (a signal)
    std::vector<std::string> lines;  // stdout
};

// The built game as a player's shell starts it, with its stderr (the log) in logFile.
inline GameRun RunGame(const std::string& arguments, const std::filesystem::path& logFile) {
    const std::string command = std::string("'") + PETRI_EXE + "' " + arguments + " 2>'" + logFile.string() + "'";
    GameRun run;
    FILE* out = popen(command.c_str(), "r");
    if (!out) return run;
    std::string text;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, out)) > 0;) text.append(buffer, n);
    const int status = pclose(out);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) run.lines.push_back(line);
    return run;
}

// The built game's bot playing headless over the given data folder.
inline GameRun Autoplay(const std::filesystem::path& dataDir, const std::string& arguments,
                        const std::filesystem::path& logFile) {
    return RunGame("--headless --autoplay " + arguments + " --data-dir '" + dataDir.string() + "'", logFile);
}

inline std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace petri::test

#pragma once
#include <spdlog/fmt/fmt.h>
#include <string>
#include <string_view>
#include <vector>

namespace petri {

enum class LogLevel { Debug, Info, Warning, Error };

// The game's log. Lines go to the console and, once a data folder is known, to a file there.
class Log {
public:
    // Below the console's and the file's default level: seen only when asked for, or by a capture.
    static void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }

    template <class... A>
    static void Debug(fmt::format_string<A...> f, A&&... a) { Write(LogLevel::Debug, fmt::format(f, std::forward<A>(a)...)); }
    template <class... A>
    static void Info(fmt::format_string<A...> f, A&&... a) { Write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...)); }
    template <class... A>
    static void Warning(fmt::format_string<A...> f, A&&... a) { Write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...)); }
    template <class... A>
    static void Error(fmt::format_string<A...> f, A&&... a) { Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...)); }

    static void Write(LogLevel level, std::string_view text);

    // Adds a log file (appended to); returns false with a console error when it cannot be opened.
    static bool AddFile(const std::string& path);
    // Console output at or above this level; tests and headless runs quieten the console.
    static void SetConsoleLevel(LogLevel level);
    static void SetConsoleEnabled(bool enabled);
};

struct LogLine {
    LogLevel level;
    std::string text;
};

// Collects every log line written while it lives; tests read what the game logged.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return _lines; }
    bool Contains(std::string_view fragment) const;
    std::size_t Count(std::string_view fragment) const;
    void Clear() { _lines.clear(); }

private:
    friend class Log;
    std::vector<LogLine> _lines;
};

}  // namespace petri

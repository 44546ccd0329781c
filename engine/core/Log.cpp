/*
 * Sends each log line to up to three places: a stderr console, an optional file and the live
 * LogCapture objects. One shared LogState, built on first use, holds them, and Write is the path
 * that feeds them. The console and file loggers drop lines below their own level, while captures
 * receive every level.
 */
#include "engine/core/Log.h"

#include "engine/core/ColorTags.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>

namespace petri {
namespace {

struct LogState {
    std::shared_ptr<spdlog::logger> console;
    std::shared_ptr<spdlog::logger> file;
    std::vector<LogCapture*> captures;
    bool consoleEnabled = true;
};

LogState& State() {
    static LogState state = [] {
        LogState s;
        s.console = std::make_shared<spdlog::logger>("petri", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        s.console->set_pattern("%^[%l]%$ %v");
        return s;
    }();
    return state;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return spdlog::level::debug;
        case LogLevel::Info: return spdlog::level::info;
        case LogLevel::Warning: return spdlog::level::warn;
        case LogLevel::Error: return spdlog::level::err;
    }
    return spdlog::level::info;
}

}  // namespace

// Captures get the line as written; the console and the file get it without colour tags.
void Log::Write(LogLevel level, std::string_view text) {
    auto& s = State();
    if (s.consoleEnabled || s.file) {
        const std::string plain = WithoutColorTags(text);
        // The text goes in as an argument to "{}", so braces inside it are not read as format
        // fields.
        if (s.consoleEnabled) s.console->log(ToSpd(level), "{}", plain);
        if (s.file) s.file->log(ToSpd(level), "{}", plain);
    }
    for (LogCapture* capture : s.captures) capture->_lines.push_back({level, std::string(text)});
}

bool Log::AddFile(const std::string& path) {
    try {
        auto& s = State();
        // The sink opens the file in its constructor and throws on failure, before the assignment,
        // so a failed open leaves the previous file logger in place. A successful one replaces it.
        s.file = std::make_shared<spdlog::logger>("petri-file", std::make_shared<spdlog::sinks::basic_file_sink_mt>(path));
        s.file->set_pattern("%Y-%m-%d %H:%M:%S.%e [%l] %v");
        s.file->flush_on(spdlog::level::info);
        return true;
    } catch (const spdlog::spdlog_ex& e) {
        Error("Cannot open the log file {}: {}", path, e.what());
        return false;
    }
}

void Log::SetConsoleLevel(LogLevel level) { State().console->set_level(ToSpd(level)); }
void Log::SetConsoleEnabled(bool enabled) { State().consoleEnabled = enabled; }

LogCapture::LogCapture() { State().captures.push_back(this); }
// State holds plain pointers, so without this Write would append to a destroyed object.
LogCapture::~LogCapture() { std::erase(State().captures, this); }

bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

// Counts matching lines, not occurrences: a line holding the fragment twice adds one, and an empty
// fragment matches every line.
std::size_t LogCapture::Count(std::string_view fragment) const {
    return static_cast<std::size_t>(std::count_if(_lines.begin(), _lines.end(), [&](const LogLine& l) {
        return l.text.find(fragment) != std::string::npos;
    }));
}

}  // namespace petri

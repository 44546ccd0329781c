/*
 * Collects events in memory and appends them to the file in batches. ReportEvent only adds to the
 * buffer; SendBufferedEvents turns the buffer into lines, writes them and empties it once the
 * write has succeeded. The constructor hooks sending to the world's pause and quit events, and the
 * destructor makes a last attempt.
 */
#include "game/ads/analytics/AnalyticsSdk.h"

#include <chrono>
#include <ctime>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/WriteFailures.h"

namespace petri {
namespace {

// UTC, to the millisecond: 2024-05-01T12:00:00.123Z.
std::string NowText() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // strftime has no field for fractions, so the milliseconds are taken separately: 1714564800123
    // ms since the epoch leaves 123. The {:03} below pads 7 to "007".
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof(text), "%Y-%m-%dT%H:%M:%S", &utc);
    return fmt::format("{}.{:03}Z", text, millis);
}

}  // namespace

AnalyticsSdk::AnalyticsSdk() : _world(World::Instance()) {
    _world.applicationPause.Add(this, &AnalyticsSdk::OnApplicationPause);
    _world.applicationQuit.Add(this, &AnalyticsSdk::SendBufferedEvents);
}

AnalyticsSdk::~AnalyticsSdk() {
    _world.applicationPause.RemoveAll(this);
    _world.applicationQuit.RemoveAll(this);
    SendBufferedEvents();
}

std::filesystem::path AnalyticsSdk::FilePath() { return DataFolder::Path() / kFileName; }

void AnalyticsSdk::ReportEvent(const std::string& name, const nlohmann::ordered_json& parameters) {
    // The time is taken when the event is reported, so waiting in the buffer does not shift it.
    _buffer.push_back({{"name", name}, {"parameters", parameters}, {"time", NowText()}});
}

void AnalyticsSdk::SendBufferedEvents() {
    if (_buffer.empty() || !DataFolder::Ensure()) return;
    std::string lines;
    for (const auto& event : _buffer) lines += event.dump() + '\n';

    std::ofstream file(FilePath(), std::ios::app | std::ios::binary);
    // One write per batch, so a crash can cut at most the batch's last line.
    file.write(lines.data(), static_cast<std::streamsize>(lines.size()));
    // Flushing before the check brings out write errors that would otherwise stay hidden in the
    // stream's own buffer until it closes.
    file.flush();
    if (!file) {
        WriteFailures::Report(FilePath(),
                              fmt::format("Cannot append the analytics events to {}; they stay buffered.", FilePath().string()));
        return;
    }
    WriteFailures::Succeeded(FilePath());
    _buffer.clear();
}

void AnalyticsSdk::OnApplicationPause(bool paused) {
    // Only going into the pause sends; coming back does nothing.
    if (paused) SendBufferedEvents();
}

}  // namespace petri

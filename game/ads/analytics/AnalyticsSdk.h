#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/scene/World.h"

namespace petri {

// The analytics back end: reported events wait in a buffer and are appended, one JSON object a line
// (name, parameters, time), to analytics.jsonl in the data folder when the buffer is sent. The buffer
// is also sent when the application goes to the background, quits or the world ends, and a refused
// write keeps the events for the next send, so none is lost.
class AnalyticsSdk : public WorldService {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    AnalyticsSdk();
    ~AnalyticsSdk() override;

    static AnalyticsSdk& Current() { return World::Instance().Service<AnalyticsSdk>(); }

    static std::filesystem::path FilePath();

    void ReportEvent(const std::string& name, const nlohmann::ordered_json& parameters);
    void SendBufferedEvents();
    const std::vector<nlohmann::ordered_json>& BufferedEvents() const { return _buffer; }

private:
    void OnApplicationPause(bool paused);

    std::vector<nlohmann::ordered_json> _buffer;
    World& _world;
};

}  // namespace petri

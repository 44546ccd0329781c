#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace petri {

// One analytics event ready to report: its name, its parameters in insertion order, and whether the
// buffered events are sent right after it.
struct DataEvent {
    std::string Message;
    nlohmann::ordered_json Parameters = nlohmann::ordered_json::object();
    bool UseBuffer = false;
};

}  // namespace petri

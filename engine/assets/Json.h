#pragma once
#include <nlohmann/json.hpp>

namespace petri {

// Content JSON keeps the authored key order, so errors and inspection list keys as written.
using Json = nlohmann::ordered_json;

}  // namespace petri

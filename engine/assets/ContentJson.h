#pragma once
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Json.h"
#include "engine/assets/LoadError.h"

namespace petri {

// Parses one content file; bad JSON and keys repeated in one object are errors.
std::optional<Json> ParseContentJson(std::string_view text, const std::string& file, std::vector<LoadError>& errors);

// Reports each key of object outside allowed; true when there is none.
bool CheckKeys(const Json& object, std::initializer_list<std::string_view> allowed, const std::string& file,
               const std::string& path, std::vector<LoadError>& errors);

}  // namespace petri

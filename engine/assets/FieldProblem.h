#pragma once
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace petri {

// One broken rule of a loaded record: where inside the record ("DataEnemies/0/Count"; empty for the
// record as a whole) and why. The loader adds the file and the record's own JSON path.
struct FieldProblem {
    std::string field;
    std::string reason;
};

// A number outside its range: "is -3; <rule>".
template <class T>
FieldProblem OutOfRange(std::string field, T value, std::string_view rule) {
    return {std::move(field), fmt::format("is {}; {}", value, rule)};
}

}  // namespace petri

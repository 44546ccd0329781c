#pragma once
#include <string>
#include <vector>

namespace petri {

// One content error: the file, the JSON path inside it (e.g. "/components/2/fields/speed") and why.
struct LoadError {
    std::string file;
    std::string path;
    std::string reason;

    std::string ToString() const;
};

struct LoadResult {
    std::vector<LoadError> errors;

    bool Ok() const { return errors.empty(); }
    // Every error on its own line.
    std::string ToString() const;
};

}  // namespace petri

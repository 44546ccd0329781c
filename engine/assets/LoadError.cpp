/*
 * Formats load errors as "file: path: reason", with "content" in place of an empty file name and
 * no path part when it is empty.
 */
#include "engine/assets/LoadError.h"

namespace petri {

std::string LoadError::ToString() const {
    std::string text = file.empty() ? std::string("content") : file;
    if (!path.empty()) text += ": " + path;
    return text + ": " + reason;
}

std::string LoadResult::ToString() const {
    std::string text;
    for (const auto& error : errors) text += error.ToString() + "\n";
    return text;
}

}  // namespace petri

/*
 * Remembers the paths now failing, as text, so Report and Succeeded must be given the same
 * spelling.
 */
#include "engine/platform/WriteFailures.h"

#include <set>
#include <string>

#include "engine/core/Log.h"

namespace petri {
namespace {

std::set<std::string, std::less<>>& Failing() {
    static std::set<std::string, std::less<>> files;
    return files;
}

}  // namespace

void WriteFailures::Report(const std::filesystem::path& file, std::string_view text) {
    // For /a/b/c.txt this checks /a/b, then /a, and stops at the root, which is its own parent. A
    // silenced file is not recorded itself.
    for (std::filesystem::path folder = file.parent_path(); !folder.empty() && folder != folder.parent_path();
         folder = folder.parent_path())
        if (Failing().contains(folder.string())) return;
    if (Failing().insert(file.string()).second) Log::Error(text);
}

void WriteFailures::Succeeded(const std::filesystem::path& file) { Failing().erase(file.string()); }

}  // namespace petri

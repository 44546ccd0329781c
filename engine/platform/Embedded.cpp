/*
 * Keeps an index from set name and path to bytes held elsewhere. Registrars fill it, and Find and
 * List read it without copying any content.
 */
#include "engine/platform/Embedded.h"

#include <algorithm>
#include <map>

namespace petri::embedded {
namespace {

using Set = std::map<std::string, std::string_view, std::less<>>;

// Built on first use, so a Registrar that is itself a global can run before this file's own
// globals are set up.
std::map<std::string, Set, std::less<>>& Sets() {
    static std::map<std::string, Set, std::less<>> sets;
    return sets;
}

}  // namespace

Registrar::Registrar(const char* set, const File* files, std::size_t count) {
    // Several registrars may add to one set; a repeated path takes the later entry. Only views are
    // stored, so the data must outlive every lookup.
    auto& target = Sets()[set];
    for (std::size_t i = 0; i < count; ++i)
        target[files[i].path] = std::string_view(reinterpret_cast<const char*>(files[i].data), files[i].size);
}

std::optional<std::string_view> Find(std::string_view set, std::string_view path) {
    const auto s = Sets().find(set);
    if (s == Sets().end()) return std::nullopt;
    const auto f = s->second.find(path);
    if (f == s->second.end()) return std::nullopt;
    // An empty file gives an empty view, unlike a missing one, which gives none.
    return f->second;
}

std::vector<std::string> List(std::string_view set) {
    std::vector<std::string> paths;
    const auto s = Sets().find(set);
    if (s == Sets().end()) return paths;
    for (const auto& [path, _] : s->second) paths.push_back(path);
    return paths;
}

}  // namespace petri::embedded

#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Files compiled into the binary (content, fonts), grouped in named sets.
namespace petri::embedded {

struct File {
    const char* path;
    const unsigned char* data;
    std::size_t size;
};

struct Registrar {
    Registrar(const char* set, const File* files, std::size_t count);
};

std::optional<std::string_view> Find(std::string_view set, std::string_view path);
// Paths of a set, sorted.
std::vector<std::string> List(std::string_view set);

}  // namespace petri::embedded

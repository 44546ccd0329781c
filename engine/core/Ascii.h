#pragma once
#include <cctype>
#include <string>
#include <string_view>

namespace petri {

// Names, tags and captions are plain ASCII; these never depend on the locale's letters.
inline char ToLower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }
inline char ToUpper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

inline std::string ToLower(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) c = ToLower(c);
    return lowered;
}

inline std::string ToUpper(std::string_view text) {
    std::string raised(text);
    for (char& c : raised) c = ToUpper(c);
    return raised;
}

// Tag names and sprite names match whatever the case.
inline bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (ToLower(a[i]) != ToLower(b[i])) return false;
    return true;
}

}  // namespace petri

/*
 * Copies text in one pass, jumping over colour tags, so "<color=red>Hi</color>" becomes "Hi";
 * opening and closing tags need not pair up.
 */
#include "engine/core/ColorTags.h"

namespace petri {

std::string WithoutColorTags(std::string_view text) {
    constexpr std::string_view kOpen = "<color=", kClose = "</color>";
    std::string plain;
    plain.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (text.substr(i, kClose.size()) == kClose) {
            i += kClose.size();
            continue;
        }
        if (text.substr(i, kOpen.size()) == kOpen) {
            // With no '>' left to end the tag, its characters are kept as ordinary text.
            if (const std::size_t end = text.find('>', i); end != std::string_view::npos) {
                i = end + 1;
                continue;
            }
        }
        plain += text[i++];
    }
    return plain;
}

}  // namespace petri

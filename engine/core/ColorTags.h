#pragma once
#include <string>
#include <string_view>

namespace petri {

// The text with every <color=...> and </color> tag of the interface's rich text taken out, for
// outputs that would show them as markup (the console, the log file).
std::string WithoutColorTags(std::string_view text);

}  // namespace petri

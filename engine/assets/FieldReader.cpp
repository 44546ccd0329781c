/*
 * Holds the parts of reading that need no template: it escapes keys into JSON pointer paths,
 * reports keys no field claimed, and parses the accepted colour forms.
 */
#include "engine/assets/FieldReader.h"

#include <algorithm>

namespace petri {

std::string JsonPathJoin(const std::string& path, std::string_view key) {
    std::string joined = path + "/";
    // Each source character is escaped once, so an added ~ is not escaped again: key "a/b~" under
    // "/x" gives "/x/a~1b~0".
    for (const char c : key) {
        if (c == '~') joined += "~0";
        else if (c == '/') joined += "~1";
        else joined += c;
    }
    return joined;
}

void FieldReader::ReportUnknownKeys() const {
    for (const auto& [key, value] : _object.items())
        if (std::find(_taken.begin(), _taken.end(), key) == _taken.end())
            _context.Error(JsonPathJoin(_path, key), "unknown field \"" + key + "\"");
}

namespace detail {

void ReadColor(const Json& json, Color& out, const std::string& path, ReadContext& context) {
    if (json.is_string()) {
        if (auto color = Color::FromHex(json.get_ref<const std::string&>())) out = *color;
        else context.Mismatch(path, "a colour \"#RRGGBB\" or \"#RRGGBBAA\"", json);
        return;
    }
    // Three numbers mean opaque, with alpha 1; any other non-string value goes to the four-number
    // read, whose message lists every accepted form.
    if (json.is_array() && json.size() == 3) {
        float v[3];
        if (ReadFloats(json, v, path, context, "[r, g, b]")) out = {v[0], v[1], v[2], 1.0f};
        return;
    }
    float v[4];
    if (ReadFloats(json, v, path, context, "a colour \"#RRGGBB\", \"#RRGGBBAA\", [r, g, b] or [r, g, b, a]"))
        out = {v[0], v[1], v[2], v[3]};
}

}  // namespace detail
}  // namespace petri

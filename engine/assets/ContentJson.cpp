/*
 * Parses content text into JSON and reports structural mistakes as load errors. During the parse a
 * stack of open objects and arrays mirrors the nesting, which lets a repeated key be reported with
 * its full path. CheckKeys works on the finished JSON, where repeated keys can no longer be seen.
 */
#include "engine/assets/ContentJson.h"

#include <algorithm>
#include <set>

#include "engine/assets/FieldReader.h"

namespace petri {

std::optional<Json> ParseContentJson(std::string_view text, const std::string& file, std::vector<LoadError>& errors) {
    // nlohmann keeps the last of repeated keys silently; the parse events let us catch them.
    struct Frame {
        bool array;
        std::string path;
        std::size_t index = 0;
        std::string key;
        std::set<std::string> keys;
    };
    std::vector<Frame> stack;
    // Path of the value about to begin: the third element of the array at /objects has index 2 and
    // gets /objects/2. Arrays use the running index, objects the latest key.
    auto childPath = [&stack] {
        if (stack.empty()) return std::string();
        const Frame& top = stack.back();
        return JsonPathJoin(top.path, top.array ? std::to_string(top.index) : top.key);
    };
    auto childDone = [&stack] {
        if (!stack.empty() && stack.back().array) ++stack.back().index;
    };
    auto callback = [&](int, Json::parse_event_t event, Json& parsed) {
        switch (event) {
            case Json::parse_event_t::object_start:
            case Json::parse_event_t::array_start:
                // childPath is evaluated before the push, while the parent is still on top of the
                // stack.
                stack.push_back({event == Json::parse_event_t::array_start, childPath(), 0, {}, {}});
                break;
            case Json::parse_event_t::object_end:
            case Json::parse_event_t::array_end:
                stack.pop_back();
                // The closed container is itself an element of its parent, so the index advances
                // after the pop.
                childDone();
                break;
            case Json::parse_event_t::key: {
                Frame& top = stack.back();
                top.key = parsed.get<std::string>();
                // Adds an error but lets the parse go on, so the caller has to look at errors as
                // well as at the returned value.
                if (!top.keys.insert(top.key).second)
                    errors.push_back({file, JsonPathJoin(top.path, top.key), "duplicate key \"" + top.key + "\""});
                break;
            }
            case Json::parse_event_t::value: childDone(); break;
        }
        // Returning false would make the parser drop the value.
        return true;
    };
    try {
        return Json::parse(text.begin(), text.end(), callback);
    } catch (const Json::exception& e) {  // a syntax error, or a number beyond a double's range
        std::string what = e.what();
        // Cuts the library's tag: "[json.exception.parse_error.101] parse error" becomes "parse
        // error".
        if (const std::size_t tag = what.find("] "); what.starts_with("[json.exception") && tag != std::string::npos)
            what.erase(0, tag + 2);
        errors.push_back({file, "", "bad JSON: " + what});
        return std::nullopt;
    }
}

bool CheckKeys(const Json& object, std::initializer_list<std::string_view> allowed, const std::string& file,
               const std::string& path, std::vector<LoadError>& errors) {
    bool clean = true;
    for (const auto& [key, value] : object.items()) {
        if (std::find(allowed.begin(), allowed.end(), key) != allowed.end()) continue;
        errors.push_back({file, JsonPathJoin(path, key), "unknown key \"" + key + "\""});
        clean = false;
    }
    return clean;
}

}  // namespace petri

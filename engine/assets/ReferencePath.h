#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace petri {

// A reference written in content: "Body/Barrel", "Body/Barrel:Gun", ":Gun", "@Bullet/Trail:TrailRenderer".
struct ReferencePath {
    std::string text;          // as written, for messages
    std::string templateName;  // after '@'; empty for the file's own objects
    std::string objectPath;    // names separated by '/'; empty for the root
    std::string kind;          // after ':'; empty for an object, or for the first component of the field's type

    // nullopt with the reason in error when the text is malformed.
    static std::optional<ReferencePath> Parse(std::string_view text, std::string& error);
};

}  // namespace petri

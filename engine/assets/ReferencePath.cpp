/*
 * Splits a written reference from left to right: an optional '@' template name, the object path,
 * then an optional ':' kind. "@Bullet/Trail:TrailRenderer" gives "Bullet", "Trail" and
 * "TrailRenderer".
 */
#include "engine/assets/ReferencePath.h"

namespace petri {

std::optional<ReferencePath> ReferencePath::Parse(std::string_view text, std::string& error) {
    ReferencePath path;
    path.text = std::string(text);
    std::string_view rest = text;
    if (rest.starts_with('@')) {
        rest.remove_prefix(1);
        const std::size_t end = rest.find_first_of("/:");
        path.templateName = std::string(rest.substr(0, end));
        if (path.templateName.empty()) {
            error = "a template name must follow '@' in \"" + path.text + "\"";
            return std::nullopt;
        }
        // "@Bullet" leaves nothing and "@Bullet:Gun" leaves ":Gun"; either way the object path is
        // empty and means the template's root.
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end);
        if (rest.starts_with('/')) rest.remove_prefix(1);
    }
    const std::size_t colon = rest.find(':');
    path.objectPath = std::string(rest.substr(0, colon));
    if (colon != std::string_view::npos) {
        path.kind = std::string(rest.substr(colon + 1));
        // The kind must end the text, so "Body:" and "Body:Gun/Barrel" are both refused.
        if (path.kind.empty() || path.kind.find_first_of("/:") != std::string::npos) {
            error = "a component kind must follow ':' in \"" + path.text + "\"";
            return std::nullopt;
        }
    }
    // Refuses "/Body", "Body/" and "Body//Barrel", while a wholly empty path passes as the root.
    if (path.objectPath.starts_with('/') || path.objectPath.ends_with('/') || path.objectPath.find("//") != std::string::npos) {
        error = "empty object name in \"" + path.text + "\"";
        return std::nullopt;
    }
    return path;
}

}  // namespace petri

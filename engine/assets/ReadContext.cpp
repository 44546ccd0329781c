/*
 * Words the message for a JSON value of the wrong type and passes name lookups on to the content
 * being loaded.
 */
#include "engine/assets/ReadContext.h"

#include "engine/assets/Content.h"

namespace petri {

void ReadContext::Mismatch(std::string path, std::string_view expected, const Json& got) {
    std::string shown = got.dump();
    // A longer value keeps 37 characters plus "...", 40 in all.
    if (shown.size() > 40) shown = shown.substr(0, 37) + "...";
    Error(std::move(path), "expected " + std::string(expected) + ", got " + shown);
}

const Asset* ReadContext::FindAsset(std::string_view name) const { return _content.FindAsset(name); }

const TemplateSlot* ReadContext::FindTemplate(std::string_view name) const { return _content.Templates().Slot(name); }

}  // namespace petri

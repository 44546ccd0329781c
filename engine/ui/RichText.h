#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace petri {

// A piece of a rich text: characters in one colour, or one inline sprite.
struct RichTextRun {
    enum class Kind { Text, Sprite };

    Kind kind = Kind::Text;
    std::string text;
    // The colour a tag set; none: the label's own colour.
    std::optional<Color> color;
    // A sprite by name, or by index when the name is empty.
    std::string spriteName;
    int spriteIndex = -1;
    // A tinted sprite takes the colour of the text around it.
    bool tint = false;

    bool operator==(const RichTextRun&) const = default;
};

// Splits a text at the tags the game writes: <color=#RRGGBB>, <#RRGGBB> (both also with alpha),
// </color>, <sprite=N> and <sprite name="x" tint=1>. Colour tags nest; anything else that looks
// like a tag stays in the text as written.
std::vector<RichTextRun> ParseRichText(std::string_view text);

}  // namespace petri

#pragma once
#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/DrawList2D.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

namespace petri {

class Font;
class SpriteSheet;

struct TextSettings {
    float fontSize = 36;
    bool bold = false;
    bool wordWrap = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    Vec2 box;  // the rectangle the text is laid out in
};

// One drawn piece of a laid-out text: a glyph or an inline sprite.
struct LaidGlyph {
    Rect rect;  // from the box's lower left corner, y up
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    const Image2D* image = nullptr;
    // The colour a tag gave it (its alpha still scaled by the label's); none: the label's colour.
    std::optional<Color> color;
};

// Lines of a rich text in a box: broken at spaces (or inside a word longer than a line) when
// wrapping, at every newline always; aligned inside the box by the anchor.
class TextLayout {
public:
    static TextLayout Build(const std::vector<RichTextRun>& runs, const TextSettings& settings,
                            const SpriteSheet& sprites);

    const std::vector<LaidGlyph>& Glyphs() const { return _glyphs; }
    // The text block: the widest line and the lines' height.
    Vec2 Size() const { return _size; }
    int LineCount() const { return _lineCount; }
    // Lines that had to be cut inside a word, or a block larger than the box.
    bool Overflows() const { return _overflows; }

private:
    std::vector<LaidGlyph> _glyphs;
    Vec2 _size;
    int _lineCount = 0;
    bool _overflows = false;
};

}  // namespace petri

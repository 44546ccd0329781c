#pragma once
#include <memory>
#include <string_view>
#include <unordered_map>

#include "engine/render/DrawList2D.h"

struct stbtt_fontinfo;

namespace petri {

// One of the two embedded DejaVu faces, its glyphs baked once into an atlas picture. Metrics are
// in pixels of the baked size; a text of font size s scales them by s / BakeSize().
class Font {
public:
    struct Glyph {
        // Box around the pen position on the baseline, y down as in the atlas.
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        float advance = 0;
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    };

    static const Font& Regular();
    static const Font& Bold();
    static const Font& Get(bool bold) { return bold ? Bold() : Regular(); }

    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    // Characters the atlas lacks show as '?'.
    const Glyph& Find(char32_t codepoint) const;
    bool Has(char32_t codepoint) const { return _glyphs.count(codepoint) > 0; }
    float Kerning(char32_t left, char32_t right) const;

    static constexpr float BakeSize() { return 64; }
    float Ascent() const { return _ascent; }
    float Descent() const { return _descent; }  // negative: below the baseline
    float LineGap() const { return _lineGap; }
    const Image2D& Atlas() const { return _atlas; }

private:
    explicit Font(std::string_view file);
    bool Bake(int height);

    std::string_view _data;
    std::unique_ptr<stbtt_fontinfo> _info;
    float _scale = 0;
    float _ascent = 0, _descent = 0, _lineGap = 0;
    Image2D _atlas;
    std::unordered_map<char32_t, Glyph> _glyphs;
    Glyph _missing;
    mutable std::unordered_map<char32_t, std::unordered_map<char32_t, float>> _kerning;
};

}  // namespace petri

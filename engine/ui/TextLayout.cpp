/*
 * Converts rich text runs into positioned glyph and sprite rectangles inside a box. Runs are
 * decoded to code points and fed one by one to a line breaker, which tracks the pen and moves
 * words to new lines. Once all lines are known, a second pass aligns each one and emits its
 * rectangles, with y measured upward from the bottom of the box. The breaker's cut flag and the
 * final measurements decide whether the text overflows, which auto-sizing callers rely on.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/ui/Font.h"
#include "engine/ui/SpriteSheet.h"

namespace petri {
namespace {

// Slack in layout units, so float rounding does not wrap or reject text that fits exactly.
constexpr float kTolerance = 0.01f;

// Malformed bytes read as U+FFFD, which the font shows as '?'.
char32_t NextCodepoint(std::string_view text, std::size_t& i) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(i++);
    if (lead < 0x80) return lead;
    // Counts the continuation bytes to follow; a continuation byte in lead position gives -1.
    int length = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (length < 0) return 0xFFFD;
    // Keeps the lead's payload bits: 0xC3 has one follower, so the mask is 0x1F and leaves 3; with
    // 0xA9 next the result is 0xE9.
    char32_t codepoint = lead & (0x3F >> length);
    for (; length > 0; --length) {
        // The offending byte is not consumed, so decoding resumes with it as a new lead.
        if (i >= text.size() || (byte(i) & 0xC0) != 0x80) return 0xFFFD;
        codepoint = (codepoint << 6) | (byte(i++) & 0x3F);
    }
    return codepoint;
}

struct Item {
    char32_t codepoint = 0;  // 0 for a sprite
    const Sprite* sprite = nullptr;
    // Empty means the label's own colour, applied when drawing.
    std::optional<Color> color;
    float advance = 0;
    float x = 0;  // pen position on its line
};

bool IsSpace(const Item& item) { return !item.sprite && item.codepoint == U' '; }

// Greedy line filling: an item goes on the current line unless it would pass the box's right edge.
// It keeps references to the font and settings, which must outlive it.
class LineBreaker {
public:
    LineBreaker(const Font& font, float scale, const TextSettings& settings) : _font(font), _scale(scale), _settings(settings) {}

    void NewLine() {
        _lines.emplace_back();
        _x = 0;
        _breakAt = 0;
        _previous = 0;
    }

    void Place(Item item) {
        // Sprites have code point 0, so no kerning applies on either side of them.
        if (item.codepoint && _previous) _x += _font.Kerning(_previous, item.codepoint) * _scale;
        const bool space = IsSpace(item);
        // Spaces never wrap and may hang past the edge. An empty line accepts even an item wider
        // than the box, otherwise that item could never be placed.
        if (_settings.wordWrap && !space && !_lines.back().empty() && _x + item.advance > _settings.box.x + kTolerance) Wrap();
        item.x = _x;
        _x += item.advance;
        _lines.back().push_back(item);
        // The break lies after the space, which therefore stays on the old line.
        if (space) _breakAt = _lines.back().size();
        _previous = item.codepoint;
    }

    const std::vector<std::vector<Item>>& Lines() const { return _lines; }
    bool CutInsideWord() const { return _cut; }

private:
    // Carries the word being written over to a new line; a line without a space is cut here.
    void Wrap() {
        std::vector<Item>& line = _lines.back();
        std::vector<Item> carried;
        if (_breakAt > 0) {
            // Copied out before the new line is added, because growing the line list can
            // invalidate the reference to this line.
            carried.assign(line.begin() + static_cast<long>(_breakAt), line.end());
            line.resize(_breakAt);
        } else {
            // Remembered so that a split word counts as overflow even though each piece fits the
            // width.
            _cut = true;
        }
        NewLine();
        for (Item& c : carried) {
            c.x = _x;
            _x += c.advance;
            _lines.back().push_back(c);
            _previous = c.codepoint;
        }
    }

    const Font& _font;
    float _scale;
    const TextSettings& _settings;
    // Starts with one empty line, so there is always a last line to append to.
    std::vector<std::vector<Item>> _lines{1};
    float _x = 0;
    std::size_t _breakAt = 0;  // items of the current line before its last space, 0: none
    char32_t _previous = 0;
    bool _cut = false;
};

// Trailing spaces are left out, so they do not shift centred or right-aligned lines; a line of
// only spaces has width 0.
float InkWidth(const std::vector<Item>& line) {
    for (auto it = line.rbegin(); it != line.rend(); ++it)
        if (!IsSpace(*it)) return it->x + it->advance;
    return 0;
}

}  // namespace

TextLayout TextLayout::Build(const std::vector<RichTextRun>& runs, const TextSettings& settings, const SpriteSheet& sprites) {
    const Font& font = Font::Get(settings.bold);
    const float scale = settings.fontSize / Font::BakeSize();
    const float ascent = font.Ascent() * scale, descent = font.Descent() * scale;
    const float spriteHeight = ascent - descent;

    LineBreaker breaker(font, scale, settings);
    bool any = false;
    for (const RichTextRun& run : runs) {
        if (run.kind == RichTextRun::Kind::Sprite) {
            const Sprite* sprite = run.spriteName.empty() ? sprites.At(run.spriteIndex) : sprites.Find(run.spriteName);
            if (!sprite) {
                Log::Warning("A text shows the sprite \"{}\", which does not exist.",
                             run.spriteName.empty() ? std::to_string(run.spriteIndex) : run.spriteName);
                continue;
            }
            const Vec2 pixels = sprite->PixelSize();
            // Sprites span the font's ascent to descent and keep their picture's proportions; the
            // advance below adds 5% as spacing.
            const float width = spriteHeight * pixels.x / pixels.y;
            breaker.Place({0, sprite, run.tint ? run.color : std::optional<Color>(Color::White()), width * 1.05f});
            any = true;
            continue;
        }
        for (std::size_t i = 0; i < run.text.size();) {
            char32_t codepoint = NextCodepoint(run.text, i);
            // Set for line breaks too, so a text of just one newline still measures two lines
            // high.
            any = true;
            if (codepoint == U'\n') {
                breaker.NewLine();
                continue;
            }
            if (codepoint == U'\r') continue;
            if (codepoint == U'\t') codepoint = U' ';
            breaker.Place({codepoint, nullptr, run.color, font.Find(codepoint).advance * scale});
        }
    }

    TextLayout layout;
    if (!any) return layout;
    const auto& lines = breaker.Lines();
    const float lineHeight = (font.Ascent() - font.Descent() + font.LineGap()) * scale;
    layout._lineCount = static_cast<int>(lines.size());
    // The last line adds only its own ascent-to-descent height, without a line gap.
    const float blockHeight = spriteHeight + static_cast<float>(lines.size() - 1) * lineHeight;
    const Vec2 align = AnchorFraction(settings.alignment);
    // With box height 100, block height 40 and ascent 30, the first baseline is at 70 for upper,
    // 40 for middle and 10 for lower alignment.
    const float firstBaseline = settings.box.y - (settings.box.y - blockHeight) * (1 - align.y) - ascent;

    float widest = 0;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const float width = InkWidth(lines[l]);
        widest = std::max(widest, width);
        // Negative when a centred or right-aligned line is wider than the box, so it spills out to
        // the left.
        const float left = (settings.box.x - width) * align.x;
        const float baseline = firstBaseline - static_cast<float>(l) * lineHeight;
        for (const Item& item : lines[l]) {
            LaidGlyph out;
            out.color = item.color;
            if (item.sprite) {
                const Vec2 pixels = item.sprite->PixelSize();
                out.rect = {left + item.x, baseline + descent, spriteHeight * pixels.x / pixels.y, spriteHeight};
                out.image = &item.sprite->Texture();
                out.u0 = item.sprite->U0();
                out.v0 = item.sprite->V0();
                out.u1 = item.sprite->U1();
                out.v1 = item.sprite->V1();
            } else {
                const Font::Glyph& g = font.Find(item.codepoint);
                // Glyphs without ink, such as a space, need no rectangle; their advance is already
                // in the later positions.
                if (g.x1 <= g.x0 || g.y1 <= g.y0) continue;
                // Font glyph y grows downward, so y1 gives the lower edge here.
                out.rect = Rect::MinMax({left + item.x + g.x0 * scale, baseline - g.y1 * scale},
                                        {left + item.x + g.x1 * scale, baseline - g.y0 * scale});
                out.image = &font.Atlas();
                out.u0 = g.u0;
                out.v0 = g.v0;
                out.u1 = g.u1;
                out.v1 = g.v1;
            }
            layout._glyphs.push_back(out);
        }
    }
    layout._size = {widest, blockHeight};
    layout._overflows = breaker.CutInsideWord() || widest > settings.box.x + kTolerance || blockHeight > settings.box.y + kTolerance;
    return layout;
}

}  // namespace petri

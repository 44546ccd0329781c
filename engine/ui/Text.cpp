/*
 * Lays out a label's text on demand and turns the result into coloured quads. Setters only store
 * values; the cached layout is compared with the current fields on each request and rebuilt when
 * they differ. Drawing, the drawn font size and the preferred height share that cache, while the
 * preferred width builds its own unwrapped layout.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/ui/SpriteSheet.h"

namespace petri {

std::vector<RichTextRun> Text::Runs() const {
    if (_richText) return ParseRichText(_text);
    RichTextRun plain;
    plain.text = _text;
    return {plain};
}

TextSettings Text::Settings() const {
    const RectTransform* rect = rectTransform();
    return {_fontSize, _bold, _wordWrap, _alignment, rect ? rect->Size() : Vec2{}};
}

const Text::Cached& Text::Layout() const {
    const TextSettings wanted = Settings();
    // With auto-size the font size is left out of the comparison, because the cached settings hold
    // the size the search chose, not the requested one.
    if (_cache && _cache->text == _text && _cache->rich == _richText && _cache->autoSize == _autoSize &&
        _cache->minSize == _fontSizeMin && _cache->maxSize == _fontSizeMax && _cache->settings.bold == wanted.bold &&
        _cache->settings.wordWrap == wanted.wordWrap && _cache->settings.alignment == wanted.alignment &&
        _cache->settings.box == wanted.box && (_autoSize || _cache->settings.fontSize == wanted.fontSize))
        return *_cache;

    const auto runs = Runs();
    const SpriteSheet& sprites = SpriteSheet::Default();
    TextSettings settings = wanted;
    auto layoutAt = [&](float size) {
        settings.fontSize = size;
        return TextLayout::Build(runs, settings, sprites);
    };
    TextLayout layout;
    if (!_autoSize) {
        layout = layoutAt(_fontSize);
    } else {
        // The largest size that fits, to a tenth of a unit.
        float fits = _fontSizeMin, fails = _fontSizeMax;
        // The maximum is tried first, so text that fits there needs a single layout.
        layout = layoutAt(_fontSizeMax);
        if (layout.Overflows()) {
            // Bisection: from 18..72 the first try is 45, and ten halvings bring the gap below
            // 0.1.
            while (fails - fits > 0.1f) {
                const float middle = (fits + fails) / 2;
                (layoutAt(middle).Overflows() ? fails : fits) = middle;
            }
            // Laid out again because the last try may have overflowed. The minimum is used even if
            // it overflows too.
            layout = layoutAt(fits);
        }
    }
    _cache = Cached{_text, _richText, _autoSize, _fontSizeMin, _fontSizeMax, settings, std::move(layout)};
    return *_cache;
}

float Text::PreferredWidth() const {
    TextSettings settings = Settings();
    settings.fontSize = DrawnFontSize();
    settings.wordWrap = false;
    return TextLayout::Build(Runs(), settings, SpriteSheet::Default()).Size().x;
}

float Text::PreferredHeight() const { return CurrentLayout().Size().y; }

void Text::Populate(DrawList2D& out, const DrawState& state) const {
    RectTransform* rect = rectTransform();
    const Color base = DrawColor(state);
    if (!rect || base.a <= 0 || _text.empty()) return;
    const TextLayout& layout = CurrentLayout();
    const Rect area = rect->ScreenRect();
    const Vec3 scale = rect->LossyScale();
    // Absolute values keep quad sizes positive when the rectangle is mirrored.
    const Vec2 s{std::abs(scale.x), std::abs(scale.y)};
    for (const LaidGlyph& glyph : layout.Glyphs()) {
        const Rect r{area.x + glyph.rect.x * s.x, area.y + glyph.rect.y * s.y, glyph.rect.width * s.x, glyph.rect.height * s.y};
        Quad2D quad = ScreenQuad(r, state.screenHeight);
        quad.image = glyph.image;
        quad.u0 = glyph.u0;
        quad.v0 = glyph.v0;
        quad.u1 = glyph.u1;
        quad.v1 = glyph.v1;
        // A run's own colour is tinted and its alpha multiplied by the label's; other glyphs take
        // the label's colour.
        quad.color = glyph.color ? (*glyph.color * Tint()).WithAlpha(glyph.color->a * base.a) : base;
        out.quads.push_back(quad);
    }
}

}  // namespace petri

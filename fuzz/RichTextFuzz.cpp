/*
 * Parses the input as rich text, checks the runs, then lays the same runs out under two opposite
 * settings and checks the glyphs. The counts taken from the runs become the upper limit for the
 * glyphs of both layouts.
 */
#include <cmath>
#include <string_view>

#include "engine/ui/RichText.h"
#include "engine/ui/SpriteSheet.h"
#include "engine/ui/TextLayout.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzTargets.h"

namespace petri::fuzz {

void FuzzRichText(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<RichTextRun> runs = ParseRichText(text);
    std::size_t characters = 0, sprites = 0;
    for (const RichTextRun& run : runs) {
        if (run.kind == RichTextRun::Kind::Text) {
            Require(!run.text.empty(), "an empty text run");
            characters += run.text.size();
        } else {
            // A sprite may be given by name or by index; a negative index counts as none, so it
            // needs a name beside it.
            Require(!run.spriteName.empty() || run.spriteIndex >= 0, "a sprite run names no sprite");
            ++sprites;
        }
    }
    // Tags use up input without adding text, so the total may fall below the input's size but must
    // not exceed it.
    Require(characters <= text.size(), "the runs hold more characters than the text");
    // A narrow wrapped box cuts words and breaks lines; an unwrapped one keeps every line whole.
    TextSettings wrapped;
    wrapped.box = {120, 60};
    TextSettings unwrapped;
    unwrapped.wordWrap = false;
    unwrapped.bold = true;
    unwrapped.alignment = TextAnchor::MiddleCenter;
    unwrapped.box = {400, 100};
    for (const TextSettings& settings : {wrapped, unwrapped}) {
        const TextLayout layout = TextLayout::Build(runs, settings, SpriteSheet::Default());
        // Every glyph stands for one character or sprite, placed at a finite spot.
        Require(layout.Glyphs().size() <= characters + sprites, "more glyphs than characters and sprites");
        for (const LaidGlyph& glyph : layout.Glyphs())
            Require(std::isfinite(glyph.rect.x) && std::isfinite(glyph.rect.y), "a glyph off every finite spot");
    }
}

}  // namespace petri::fuzz

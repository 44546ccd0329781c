/*
 * Loads an embedded face and bakes its glyphs into one atlas, from which texts take boxes,
 * advances and texture coordinates. The constructor finds the bytes, derives the scale and line
 * metrics, then lets Bake pack the ranges, trying a taller atlas if the first is too small. Find
 * and Kerning then answer per character. When the face fails to load, _info is null and the glyph
 * table empty, so lookups give a zero glyph and zero kerning.
 */
#include "engine/ui/Font.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Embedded.h"

namespace petri {
namespace {

constexpr int kAtlasWidth = 1024;

struct Range {
    char32_t first;
    int count;
};

// ASCII, Latin-1, general punctuation (dashes, quotes, bullet, ellipsis), arrows and a few signs.
constexpr Range kRanges[] = {{0x20, 95}, {0xA0, 96}, {0x2010, 24}, {0x2190, 4}, {0x2122, 1},
                             {0x221E, 1}, {0x2605, 1}, {0x2713, 2}, {0x2717, 1}};

const unsigned char* Bytes(std::string_view data) { return reinterpret_cast<const unsigned char*>(data.data()); }

}  // namespace

const Font& Font::Regular() {
    static const Font font("DejaVuSans.ttf");
    return font;
}

const Font& Font::Bold() {
    static const Font font("DejaVuSans-Bold.ttf");
    return font;
}

Font::Font(std::string_view file) : _info(std::make_unique<stbtt_fontinfo>()) {
    const auto data = embedded::Find("fonts", file);
    if (!data || !stbtt_InitFont(_info.get(), Bytes(*data), stbtt_GetFontOffsetForIndex(Bytes(*data), 0))) {
        Log::Error("The font \"{}\" is not in the binary; texts stay empty.", file);
        _info.reset();
        return;
    }
    // stb_truetype reads from these bytes without copying them, so they must outlive the font.
    // Bake needs the view too, so it is set first.
    _data = *data;
    // Maps the em square to BakeSize(). STBTT_POINT_SIZE in Bake asks the packer for the same
    // mapping; a plain size there would mean ascent to descent, and glyphs would no longer match
    // these metrics.
    _scale = stbtt_ScaleForMappingEmToPixels(_info.get(), BakeSize());
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(_info.get(), &ascent, &descent, &lineGap);
    _ascent = static_cast<float>(ascent) * _scale;
    _descent = static_cast<float>(descent) * _scale;
    _lineGap = static_cast<float>(lineGap) * _scale;
    if (!Bake(1024) && !Bake(2048)) Log::Error("The glyphs of \"{}\" do not fit the font atlas.", file);
}

Font::~Font() = default;

bool Font::Bake(int height) {
    std::vector<unsigned char> coverage(static_cast<std::size_t>(kAtlasWidth * height));
    std::vector<std::vector<stbtt_packedchar>> packed;
    std::vector<stbtt_pack_range> ranges;
    // The ranges below keep raw pointers into these vectors, which therefore must not be resized
    // or freed before the packing ends.
    for (const Range& r : kRanges) packed.emplace_back(static_cast<std::size_t>(r.count));
    for (std::size_t i = 0; i < packed.size(); ++i)
        ranges.push_back({STBTT_POINT_SIZE(BakeSize()), static_cast<int>(kRanges[i].first), nullptr, kRanges[i].count,
                          packed[i].data(), 0, 0});

    stbtt_pack_context context;
    // Two pixels of padding keep filtered sampling from picking up a neighbouring glyph.
    if (!stbtt_PackBegin(&context, coverage.data(), kAtlasWidth, height, 0, 2, nullptr)) return false;
    stbtt_PackSetSkipMissingCodepoints(&context, 1);
    const int done = stbtt_PackFontRanges(&context, Bytes(_data), 0, ranges.data(), static_cast<int>(ranges.size()));
    stbtt_PackEnd(&context);
    // Nothing in the font has changed yet, so the constructor can simply call again with a larger
    // height.
    if (!done) return false;

    _atlas.width = kAtlasWidth;
    _atlas.height = height;
    // White pixels with the coverage as alpha let a text colour tint the glyph by multiplication:
    // coverage 128 becomes 255, 255, 255, 128.
    _atlas.rgba.assign(coverage.size() * 4, 255);
    for (std::size_t i = 0; i < coverage.size(); ++i) _atlas.rgba[i * 4 + 3] = coverage[i];
    ++_atlas.version;

    _glyphs.clear();
    const float w = static_cast<float>(kAtlasWidth), h = static_cast<float>(height);
    for (std::size_t r = 0; r < packed.size(); ++r)
        for (int i = 0; i < kRanges[r].count; ++i) {
            const stbtt_packedchar& c = packed[r][static_cast<std::size_t>(i)];
            const char32_t codepoint = kRanges[r].first + static_cast<char32_t>(i);
            if (c.xadvance <= 0 && codepoint != U' ') continue;  // the face lacks it
            _glyphs[codepoint] = {c.xoff, c.yoff, c.xoff2, c.yoff2, c.xadvance,
                                  c.x0 / w, c.y0 / h, c.x1 / w, c.y1 / h};
        }
    if (const auto q = _glyphs.find(U'?'); q != _glyphs.end()) _missing = q->second;
    return true;
}

const Font::Glyph& Font::Find(char32_t codepoint) const {
    const auto it = _glyphs.find(codepoint);
    return it == _glyphs.end() ? _missing : it->second;
}

float Font::Kerning(char32_t left, char32_t right) const {
    if (!_info) return 0;
    auto& row = _kerning[left];
    const auto it = row.find(right);
    if (it != row.end()) return it->second;
    const int units = stbtt_GetCodepointKernAdvance(_info.get(), static_cast<int>(left), static_cast<int>(right));
    // Font units to baked pixels: in a face of 2048 units per em, -128 units give -128 * 64 / 2048
    // = -4. Zero results are cached as well.
    const float k = static_cast<float>(units) * _scale;
    row.emplace(right, k);
    return k;
}

}  // namespace petri

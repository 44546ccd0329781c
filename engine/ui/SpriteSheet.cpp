/*
 * Draws a fixed set of icons into one texture and exposes each cell as a named sprite. Each
 * drawing function works in 0..1 cell coordinates and layers its shapes from back to front, so the
 * order of its calls decides what hides what. A table pairs names with these functions, and its
 * order fixes both the sprite index and the cell. The constructor walks the table once; afterwards
 * the sheet is only read, through lookups by name or index.
 */
#include "engine/ui/SpriteSheet.h"

#include <cmath>
#include <functional>

#include "engine/core/Ascii.h"
#include "engine/ui/SpritePainter.h"

namespace petri {
namespace {

using P = SpritePainter;
// Cells per row of the texture; the number of rows follows from the table's length.
constexpr int kColumns = 4;
constexpr Color kInk{0.12f, 0.12f, 0.16f, 1};

Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

// Points on a circle, alternating between two radii: stars, spikes and sparks.
std::vector<Vec2> Star(Vec2 center, int points, float outer, float inner) {
    std::vector<Vec2> star;
    for (int i = 0; i < points * 2; ++i) {
        // Starts straight up and steps by half a point: 8 points give 16 corners, 22.5 degrees
        // apart, with the even ones on the outer radius.
        const float angle = Mathf::PI / 2 + static_cast<float>(i) * Mathf::PI / static_cast<float>(points);
        const float radius = i % 2 == 0 ? outer : inner;
        star.push_back(center + Vec2{std::cos(angle), std::sin(angle)} * radius);
    }
    return star;
}

void Coin(P& p) {
    p.FillOutlined(P::Circle({0.5f, 0.5f}, 0.4f), Rgb(255, 200, 40), Rgb(160, 96, 8));
    // Cutting the smaller disc from the larger leaves a ring 0.05 wide.
    p.Fill(P::Subtract(P::Circle({0.5f, 0.5f}, 0.31f), P::Circle({0.5f, 0.5f}, 0.26f)), Rgb(222, 150, 20));
    p.Fill(P::Box({0.5f, 0.5f}, {0.055f, 0.15f}, 0.05f), Rgb(222, 150, 20));
    p.Fill(P::Circle({0.37f, 0.65f}, 0.06f), Color::White().WithAlpha(0.6f));
}

void Check(P& p) {
    // Both strokes share the end at (0.42, 0.3) and are joined before outlining, so no rim is
    // drawn across the corner.
    const auto mark = P::Union(P::Segment({0.22f, 0.52f}, {0.42f, 0.3f}, 0.075f), P::Segment({0.42f, 0.3f}, {0.8f, 0.74f}, 0.075f));
    p.FillOutlined(mark, Rgb(76, 217, 100), Rgb(16, 90, 30));
}

void Skull(P& p) {
    // Head and jaw become one shape first; outlined separately, the later one would draw its rim
    // over the other.
    const auto head = P::Union(P::Circle({0.5f, 0.58f}, 0.3f), P::Box({0.5f, 0.3f}, {0.17f, 0.13f}, 0.06f));
    p.FillOutlined(head, Rgb(245, 240, 225), Rgb(40, 30, 30));
    const Color socket = Rgb(40, 28, 28);
    p.Fill(P::Circle({0.39f, 0.56f}, 0.08f), socket);
    p.Fill(P::Circle({0.61f, 0.56f}, 0.08f), socket);
    p.Fill(P::Polygon({{0.5f, 0.47f}, {0.455f, 0.39f}, {0.545f, 0.39f}}), socket);
    p.Fill(P::Box({0.445f, 0.25f}, {0.015f, 0.07f}), socket);
    p.Fill(P::Box({0.555f, 0.25f}, {0.015f, 0.07f}), socket);
}

void Lock(P& p) {
    // The corner radius equals the half-width, so the top is a full arch. The inner cut leaves
    // bars 0.085 wide at the sides, and the body painted next covers the lower end, since it
    // reaches up to y 0.55 while the shackle starts at 0.4.
    const auto shackle = P::Subtract(P::Box({0.5f, 0.62f}, {0.2f, 0.22f}, 0.2f), P::Box({0.5f, 0.62f}, {0.115f, 0.14f}, 0.115f));
    p.FillOutlined(shackle, Rgb(140, 146, 160), kInk);
    p.FillOutlined(P::Box({0.5f, 0.34f}, {0.28f, 0.21f}, 0.05f), Rgb(250, 196, 52), Rgb(140, 90, 10));
    p.Fill(P::Union(P::Circle({0.5f, 0.38f}, 0.055f), P::Box({0.5f, 0.29f}, {0.025f, 0.07f})), Rgb(90, 56, 8));
}

void Turret(P& p) {
    // The barrel comes before the round base, which hides its lower end and the rim there.
    p.FillOutlined(P::Box({0.5f, 0.68f}, {0.075f, 0.21f}, 0.03f), Rgb(80, 88, 104), kInk);
    p.FillOutlined(P::Circle({0.5f, 0.4f}, 0.25f), Rgb(70, 140, 230), kInk);
    p.Fill(P::Circle({0.5f, 0.4f}, 0.1f), Rgb(150, 200, 255));
}

void Shotgun(P& p) {
    const Vec2 breech{0.5f, 0.38f};
    // The three strokes fan out from one shared point, and the box drawn afterwards covers where
    // they meet.
    const auto barrels = P::Union(P::Segment(breech, {0.27f, 0.8f}, 0.055f),
                                  P::Union(P::Segment(breech, {0.5f, 0.86f}, 0.055f), P::Segment(breech, {0.73f, 0.8f}, 0.055f)));
    p.FillOutlined(barrels, Rgb(80, 80, 92), kInk);
    p.FillOutlined(P::Box({0.5f, 0.3f}, {0.23f, 0.14f}, 0.06f), Rgb(240, 140, 50), kInk);
}

void Pusher(P& p) {
    p.FillOutlined(P::Box({0.5f, 0.28f}, {0.065f, 0.2f}, 0.02f), Rgb(150, 156, 170), kInk);
    p.FillOutlined(P::Box({0.5f, 0.64f}, {0.25f, 0.17f}, 0.08f), Rgb(235, 80, 80), kInk);
    for (float x : {0.4f, 0.5f, 0.6f}) p.Fill(P::Segment({x, 0.6f}, {x, 0.75f}, 0.012f), Rgb(130, 30, 30));
}

void Healer(P& p) {
    p.FillOutlined(P::Circle({0.5f, 0.5f}, 0.38f), Color::White(), kInk);
    p.Fill(P::Union(P::Box({0.5f, 0.5f}, {0.24f, 0.085f}, 0.03f), P::Box({0.5f, 0.5f}, {0.085f, 0.24f}, 0.03f)), Rgb(60, 200, 90));
}

void Armor(P& p) {
    const std::vector<Vec2> shield{{0.5f, 0.87f}, {0.8f, 0.76f}, {0.76f, 0.42f}, {0.5f, 0.13f}, {0.24f, 0.42f}, {0.2f, 0.76f}};
    p.FillOutlined(P::Polygon(shield), Rgb(120, 134, 160), kInk);
    // A negative growth moves the edge 0.07 inward, so the darker shield stays visible as a
    // border.
    p.Fill(P::Grow(P::Polygon(shield), -0.07f), Rgb(190, 204, 226));
    p.Fill(P::Box({0.5f, 0.52f}, {0.035f, 0.26f}), Rgb(120, 134, 160));
}

void Mace(P& p) {
    p.FillOutlined(P::Segment({0.26f, 0.18f}, {0.5f, 0.5f}, 0.045f), Rgb(150, 100, 60), kInk);
    p.FillOutlined(P::Polygon(Star({0.58f, 0.6f}, 8, 0.3f, 0.17f)), Rgb(170, 170, 182), kInk);
    // This disc is slightly larger than the star's inner radius of 0.17, so it hides the notches
    // and only the spikes stick out.
    p.Fill(P::Circle({0.58f, 0.6f}, 0.19f), Rgb(110, 110, 124));
    p.Fill(P::Circle({0.52f, 0.66f}, 0.05f), Color::White().WithAlpha(0.5f));
}

void Freezer(P& p) {
    const Vec2 c{0.5f, 0.5f};
    // The flake grows by wrapping the previous shape in a union: one disc plus three strokes for
    // each of six arms makes 19 parts, all evaluated for each sample. It is outlined once at the
    // end so the rim follows the whole figure.
    P::Shape flake = P::Circle(c, 0.06f);
    for (int arm = 0; arm < 6; ++arm) {
        const float a = static_cast<float>(arm) * Mathf::PI / 3 + Mathf::PI / 2;
        const Vec2 d{std::cos(a), std::sin(a)};
        const Vec2 tip = c + d * 0.36f;
        const Vec2 fork = c + d * 0.22f;
        flake = P::Union(flake, P::Segment(c, tip, 0.035f));
        for (float side : {-1.0f, 1.0f}) {
            // The two side twigs leave the arm at 45 degrees to either side, starting 0.22 from
            // the centre.
            const float b = a + side * Mathf::PI / 4;
            flake = P::Union(flake, P::Segment(fork, fork + Vec2{std::cos(b), std::sin(b)} * 0.1f, 0.03f));
        }
    }
    p.FillOutlined(flake, Rgb(150, 220, 255), Rgb(20, 70, 120));
}

void Booster(P& p) {
    p.FillOutlined(P::Polygon({{0.6f, 0.9f}, {0.26f, 0.47f}, {0.47f, 0.47f}, {0.38f, 0.1f}, {0.75f, 0.56f}, {0.54f, 0.56f}}),
                   Rgb(255, 216, 50), Rgb(150, 80, 0));
}

void Bomber(P& p) {
    p.FillOutlined(P::Segment({0.6f, 0.7f}, {0.73f, 0.83f}, 0.022f), Rgb(160, 110, 60), kInk);
    p.FillOutlined(P::Box({0.59f, 0.66f}, {0.08f, 0.065f}, 0.02f), Rgb(120, 120, 132), kInk);
    p.FillOutlined(P::Circle({0.45f, 0.42f}, 0.28f), Rgb(58, 58, 72), Rgb(10, 10, 14));
    p.Fill(P::Circle({0.36f, 0.51f}, 0.06f), Color::White().WithAlpha(0.35f));
    // Painted last so the spark lies over the end of the fuse.
    p.Fill(P::Polygon(Star({0.77f, 0.86f}, 6, 0.09f, 0.04f)), Rgb(255, 170, 40));
}

void Recruiter(P& p) {
    const auto person = P::Union(P::Circle({0.42f, 0.67f}, 0.12f), P::Box({0.42f, 0.32f}, {0.19f, 0.17f}, 0.14f));
    p.FillOutlined(person, Rgb(176, 110, 230), kInk);
    p.FillOutlined(P::Union(P::Box({0.75f, 0.6f}, {0.11f, 0.035f}, 0.015f), P::Box({0.75f, 0.6f}, {0.035f, 0.11f}, 0.015f)),
                   Rgb(76, 217, 100), Rgb(16, 90, 30));
}

void Launcher(P& p) {
    const Color red = Rgb(230, 74, 60);
    // The flame is painted first, then the fins, so the hull drawn over them hides their inner
    // edges; the nose comes after the hull to cover its rounded top.
    p.Fill(P::Polygon({{0.43f, 0.27f}, {0.57f, 0.27f}, {0.5f, 0.08f}}), Rgb(255, 160, 40));
    p.FillOutlined(P::Polygon({{0.39f, 0.44f}, {0.39f, 0.27f}, {0.25f, 0.18f}, {0.27f, 0.35f}}), red, kInk);
    p.FillOutlined(P::Polygon({{0.61f, 0.44f}, {0.61f, 0.27f}, {0.75f, 0.18f}, {0.73f, 0.35f}}), red, kInk);
    p.FillOutlined(P::Box({0.5f, 0.49f}, {0.11f, 0.23f}, 0.08f), Rgb(236, 236, 244), kInk);
    p.FillOutlined(P::Polygon({{0.39f, 0.67f}, {0.61f, 0.67f}, {0.5f, 0.9f}}), red, kInk);
    p.Fill(P::Circle({0.5f, 0.55f}, 0.05f), Rgb(70, 140, 230));
}

// A screen with a play mark: what a rewarded video offers.
void Video(P& p) {
    p.FillOutlined(P::Box({0.5f, 0.5f}, {0.38f, 0.28f}, 0.09f), Color::White(), kInk);
    p.Fill(P::Polygon({{0.41f, 0.34f}, {0.41f, 0.66f}, {0.67f, 0.5f}}), Rgb(235, 80, 60));
}

// One table row: the sprite's lookup name and the function that paints its cell.
struct Icon {
    std::string_view name;
    void (*draw)(P&);
};

// Position is the sprite index, so new icons belong at the end: inserting one earlier would shift
// the numbers used by index lookups, including coin at 0.
constexpr Icon kIcons[] = {
    {"coin", Coin},     {"check", Check},   {"skull", Skull},     {"lock", Lock},         {"video", Video},       {"Turret", Turret},
    {"Shotgun", Shotgun}, {"Pusher", Pusher}, {"Healer", Healer},  {"Armor", Armor},       {"Mace", Mace},
    {"Freezer", Freezer}, {"Booster", Booster}, {"Bomber", Bomber}, {"Recruiter", Recruiter}, {"Launcher", Launcher},
};

}  // namespace

// Built on the first call and kept until the program ends, so pointers to its sprites and texture
// stay valid; the language makes that first construction thread-safe.
const SpriteSheet& SpriteSheet::Default() {
    static const SpriteSheet sheet;
    return sheet;
}

SpriteSheet::SpriteSheet() {
    const int count = static_cast<int>(std::size(kIcons));
    // Rounds up so that a partly filled row gets space: 16 icons need 4 rows, 17 would need 5.
    const int rows = (count + kColumns - 1) / kColumns;
    _texture.width = kColumns * kCellSize;
    _texture.height = rows * kCellSize;
    // Zeroed pixels are fully transparent, which the painter's blending relies on around the
    // icons. The buffer must have its full size before any painter writes to it.
    _texture.rgba.assign(static_cast<std::size_t>(_texture.width * _texture.height * 4), 0);
    _sprites.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Fills cells left to right, then downward: index 5 lands in column 1 of row 1, at pixel
        // (128, 128).
        const int x = (i % kColumns) * kCellSize, y = (i / kColumns) * kCellSize;
        P painter(_texture, x, y, kCellSize);
        kIcons[i].draw(painter);
        const float cell = static_cast<float>(kCellSize);
        // Each sprite keeps a pointer to this sheet's own texture, so the sheet must not move once
        // built.
        _sprites.emplace_back(std::string(kIcons[i].name), _texture, Rect{static_cast<float>(x), static_cast<float>(y), cell, cell});
    }
}

const Sprite* SpriteSheet::Find(std::string_view name) const {
    // A linear scan; if two names differed only by case, the earlier entry would win.
    for (const Sprite& s : _sprites)
        if (EqualsIgnoreCase(s.Name(), name)) return &s;
    return nullptr;
}

const Sprite* SpriteSheet::At(int index) const {
    // The range is checked while the index is still signed, because a negative one would turn huge
    // in the cast below.
    if (index < 0 || index >= Count()) return nullptr;
    return &_sprites[static_cast<std::size_t>(index)];
}

}  // namespace petri

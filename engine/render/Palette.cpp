/*
 * Resolves a colour name to its value by linear search over two constant tables, one of single
 * colours and one of families with three shades. The single colours are compared with the whole
 * name first; only when none matches is the name split at its dot and the families searched.
 * Matching is exact and case-sensitive, and a colour missing from the tables can't be found by
 * name even if the class declares it.
 */
#include "engine/render/Palette.h"

#include <utility>

namespace petri {
namespace {

struct Family {
    std::string_view name;
    const ColorFamily* colors;
};

constexpr std::pair<std::string_view, const Color*> kColors[] = {
    {"Background", &Palette::Background}, {"Floor", &Palette::Floor},     {"FloorGrid", &Palette::FloorGrid},
    {"Rim", &Palette::Rim},               {"Shadow", &Palette::Shadow},   {"Wagon", &Palette::Wagon},
    {"WagonTrim", &Palette::WagonTrim},   {"Turret", &Palette::Turret},   {"Shotgun", &Palette::Shotgun},
    {"Pusher", &Palette::Pusher},         {"Healer", &Palette::Healer},   {"Armor", &Palette::Armor},
    {"Mace", &Palette::Mace},             {"Freezer", &Palette::Freezer}, {"Booster", &Palette::Booster},
    {"Bomber", &Palette::Bomber},         {"Recruiter", &Palette::Recruiter}, {"Launcher", &Palette::Launcher},
    {"Coin", &Palette::Coin},             {"Shield", &Palette::Shield},   {"Frozen", &Palette::Frozen},
    {"Recruited", &Palette::Recruited},   {"Health", &Palette::Health},   {"Damage", &Palette::Damage},
    {"Panel", &Palette::Panel},           {"PanelLight", &Palette::PanelLight}, {"Accent", &Palette::Accent},
    {"Text", &Palette::Text},
};

constexpr Family kFamilies[] = {
    {"Kokka", &Palette::Kokka}, {"Infusoria", &Palette::Infusoria}, {"Ranger", &Palette::Ranger},
    {"Worm", &Palette::Worm},   {"Summoner", &Palette::Summoner},   {"Ram", &Palette::Ram},
    {"Flash", &Palette::Flash}, {"Gatling", &Palette::Gatling},
};

}  // namespace

std::optional<Color> Palette::Find(std::string_view name) {
    for (const auto& [entry, color] : kColors)
        if (entry == name) return *color;
    // "Kokka.Dark" splits into "Kokka" and "Dark". Without a dot, substr(0, npos) keeps the whole
    // name and the shade stays empty, which selects the base, as does a trailing dot.
    const std::size_t dot = name.find('.');
    const std::string_view familyName = name.substr(0, dot);
    const std::string_view shade = dot == std::string_view::npos ? std::string_view{} : name.substr(dot + 1);
    for (const Family& family : kFamilies) {
        if (family.name != familyName) continue;
        if (shade.empty()) return family.colors->base;
        if (shade == "Light") return family.colors->light;
        if (shade == "Dark") return family.colors->dark;
    }
    // Also reached when the family exists but the shade is neither Light nor Dark.
    return std::nullopt;
}

}  // namespace petri

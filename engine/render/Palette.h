#pragma once
#include <optional>
#include <string_view>

#include "engine/core/Color.h"

namespace petri {

namespace detail {
constexpr Color Hex(std::string_view hex) { return *Color::FromHex(hex); }
}  // namespace detail

// A base colour with a lighter and a darker shade of the same hue.
struct ColorFamily {
    Color base;
    Color light;
    Color dark;
};

// The game's named colours: a pale agar dish on a dark bench, one family per kind of germ, white
// wagons with one accent colour per module, gold coins. Materials named after an entry (see
// Materials) take its colour, so content says "Kokka" or "Kokka.Dark" rather than numbers.
class Palette {
public:

    // The scene.
    static constexpr Color Background = detail::Hex("#1E2B38");
    static constexpr Color Floor = detail::Hex("#F1E7C9");
    static constexpr Color FloorGrid = detail::Hex("#DCCB9C");
    static constexpr Color Rim = detail::Hex("#BFE4EC");
    static constexpr Color Shadow = detail::Hex("#20303A");

    // Germs, one family each.
    static constexpr ColorFamily Kokka{detail::Hex("#6CC24A"), detail::Hex("#A8E283"), detail::Hex("#3D8A2B")};
    static constexpr ColorFamily Infusoria{detail::Hex("#3FA7E0"), detail::Hex("#92D4F6"), detail::Hex("#1F6CA3")};
    static constexpr ColorFamily Ranger{detail::Hex("#F28C28"), detail::Hex("#FFC27E"), detail::Hex("#B65A0D")};
    static constexpr ColorFamily Worm{detail::Hex("#E0559B"), detail::Hex("#F59BC7"), detail::Hex("#A12C69")};
    static constexpr ColorFamily Summoner{detail::Hex("#8E5BD6"), detail::Hex("#C3A2F0"), detail::Hex("#5B3296")};

    // The train: white wagon bodies, an accent per module, three locomotives.
    static constexpr Color Wagon = detail::Hex("#F6F4EE");
    static constexpr Color WagonTrim = detail::Hex("#3A4652");
    static constexpr ColorFamily Ram{detail::Hex("#E24B4B"), detail::Hex("#FF8A80"), detail::Hex("#A12A2A")};
    static constexpr ColorFamily Flash{detail::Hex("#F5C518"), detail::Hex("#FFE27A"), detail::Hex("#B88D00")};
    static constexpr ColorFamily Gatling{detail::Hex("#5C6E84"), detail::Hex("#93A4B8"), detail::Hex("#37465A")};

    static constexpr Color Turret = detail::Hex("#E94F37");
    static constexpr Color Shotgun = detail::Hex("#F39A2B");
    static constexpr Color Pusher = detail::Hex("#A1887F");
    static constexpr Color Healer = detail::Hex("#45C486");
    static constexpr Color Armor = detail::Hex("#607D8B");
    static constexpr Color Mace = detail::Hex("#9C4DCC");
    static constexpr Color Freezer = detail::Hex("#5CC8F5");
    static constexpr Color Booster = detail::Hex("#FFD23F");
    static constexpr Color Bomber = detail::Hex("#3C4A52");
    static constexpr Color Recruiter = detail::Hex("#F06292");
    static constexpr Color Launcher = detail::Hex("#4657B8");

    // Pickups and effects.
    static constexpr Color Coin = detail::Hex("#FFC83D");
    static constexpr Color Shield = detail::Hex("#7FDBFF");
    static constexpr Color Frozen = detail::Hex("#A6EEFF");
    static constexpr Color Recruited = detail::Hex("#FF70D9");
    static constexpr Color Health = detail::Hex("#5BD15B");
    static constexpr Color Damage = detail::Hex("#E53935");

    // The interface.
    static constexpr Color Panel = detail::Hex("#2B3A4A");
    static constexpr Color PanelLight = detail::Hex("#3D5063");
    static constexpr Color Accent = detail::Hex("#FFB400");
    static constexpr Color Text = detail::Hex("#FFFFFF");

    // An entry by name: "Floor", "Kokka" (the base), "Kokka.Light", "Kokka.Dark", "Turret"...
    static std::optional<Color> Find(std::string_view name);
};

}  // namespace petri

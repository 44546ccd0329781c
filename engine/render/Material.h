#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Color.h"

namespace petri {

// How a surface looks: its colour (alpha below 1 draws it see-through), a glow added on top, and
// named float properties. "_FresnelPower" is the strength of a rim glow in the colour, the look
// of shields.
class Material {
public:
    static constexpr std::string_view kFresnelPower = "_FresnelPower";

    Material() = default;
    explicit Material(std::string name, Color color = Color::White(), Color emission = Color::Black())
        : color(color), emission(emission), _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    void SetFloat(std::string_view property, float value);
    // 0 for a property never set.
    float GetFloat(std::string_view property) const;

    bool IsTransparent() const { return color.a < 0.999f; }

    Color color = Color::White();
    Color emission = Color::Black();

private:
    std::string _name;
    std::vector<std::pair<std::string, float>> _floats;
};

}  // namespace petri

#pragma once
#include <string_view>
#include <utility>

#include "engine/assets/Asset.h"
#include "engine/core/Color.h"
#include "engine/core/EnumNames.h"

namespace petri {

// Which parts of a highlighted mesh the outline covers.
enum class OutlineMode { All, VisibleOnly, HiddenOnly, WithSilhouette, SilhouetteOnly };

template <>
struct EnumTable<OutlineMode> {
    static constexpr std::pair<OutlineMode, std::string_view> entries[] = {
        {OutlineMode::All, "All"},
        {OutlineMode::VisibleOnly, "VisibleOnly"},
        {OutlineMode::HiddenOnly, "HiddenOnly"},
        {OutlineMode::WithSilhouette, "WithSilhouette"},
        {OutlineMode::SilhouetteOnly, "SilhouetteOnly"},
    };
};

// Settings of the outline highlight, kept for authoring; the game's code reads none of them.
class OutlineData : public Asset {
public:
    template <class V>
    void Fields(V& v) {
        v("OutlineMode", _outlineMode);
        v("OutlineColor", OutlineColor);
        v("OutlineWidth", OutlineWidth);
        v("PrecomputeOutline", PrecomputeOutline);
    }

    petri::OutlineMode OutlineMode() const { return _outlineMode; }
    void SetOutlineMode(petri::OutlineMode mode) { _outlineMode = mode; }

    Color OutlineColor = Color::White();
    float OutlineWidth = 2.0f;
    bool PrecomputeOutline = false;

private:
    petri::OutlineMode _outlineMode = petri::OutlineMode::All;
};

}  // namespace petri

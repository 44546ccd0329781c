#pragma once
#include "engine/assets/FieldComponent.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace petri {

// How a root canvas scales its reference resolution to the screen.
enum class ScreenMatchMode {
    // By width, by height, or a blend of the two (0 width .. 1 height).
    MatchWidthOrHeight,
    // The whole reference rectangle stays on screen: by width on screens narrower than it, by height
    // on wider ones; the canvas grows along the other side.
    Expand,
};

template <>
struct EnumTable<ScreenMatchMode> {
    static constexpr std::pair<ScreenMatchMode, std::string_view> entries[] = {
        {ScreenMatchMode::MatchWidthOrHeight, "MatchWidthOrHeight"},
        {ScreenMatchMode::Expand, "Expand"},
    };
};

// The root of an interface tree. A canvas with no canvas above it covers the screen, scaled from
// its reference resolution by its match mode. Canvases draw in sorting order, later ones on top;
// nested canvases draw with their parent.
class Canvas : public FieldComponent<Canvas> {
public:
    void OnEnable() override;
    void OnDisable() override;

    float ScaleFactor() const;
    Vec2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vec2 resolution) { _referenceResolution = resolution; }
    float MatchWidthOrHeight() const { return _matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match) { _matchWidthOrHeight = match; }
    ScreenMatchMode MatchMode() const { return _screenMatchMode; }
    void SetMatchMode(ScreenMatchMode mode) { _screenMatchMode = mode; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    RectTransform* rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }
    bool IsRootCanvas() const;
    // Fits a root canvas to the current screen and places its tree.
    void ApplyScreen();

    template <class V>
    void Fields(V& v) {
        v("referenceResolution", _referenceResolution);
        v("screenMatchMode", _screenMatchMode);
        v("matchWidthOrHeight", _matchWidthOrHeight);
        v("sortingOrder", _sortingOrder);
    }

private:
    Vec2 _referenceResolution{1080, 1920};
    ScreenMatchMode _screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float _matchWidthOrHeight = 0;
    int _sortingOrder = 0;
    float _scaleFactor = 1;
};

}  // namespace petri

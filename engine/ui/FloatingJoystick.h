#pragma once
#include <algorithm>
#include <optional>

#include "engine/assets/FieldComponent.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/PointerUpHandler.h"
#include "engine/ui/RectTransform.h"

namespace petri {

// An on-screen stick that appears where a pointer goes down inside its area (its own rectangle,
// which needs a pointer target such as a transparent image). The ring (background) sits there and
// the handle follows the pointer within the ring, `handleRange` times its radius. The two axes are
// the pointer's offset from the ring's centre in ring radii, clamped to length 1, and zero inside
// the dead zone. Releasing centres the stick and hides the ring. One pointer at a time steers it.
class FloatingJoystick : public FieldComponent<FloatingJoystick>, public PointerDownHandler, public DragHandler, public PointerUpHandler {
public:
    enum class AxisOptions { Both, Horizontal, Vertical };

    Event<> onPointerDown;
    Event<> onPointerUp;

    float Horizontal() const { return _input.x; }
    float Vertical() const { return _input.y; }
    Vec2 Direction() const { return _input; }
    bool IsHeld() const { return _pointerId.has_value(); }

    float HandleRange() const { return _handleRange; }
    void SetHandleRange(float range) { _handleRange = std::max(range, 0.0f); }
    float DeadZone() const { return _deadZone; }
    void SetDeadZone(float zone) { _deadZone = std::max(zone, 0.0f); }
    AxisOptions Axes() const { return _axisOptions; }
    void SetAxes(AxisOptions axes) { _axisOptions = axes; }
    RectTransform* Background() const { return _background.Get(); }
    RectTransform* HandleRect() const { return _handle.Get(); }
    void SetParts(RectTransform* background, RectTransform* handle);

    void Start() override;
    void OnPointerDown(const PointerEventData& data) override;
    void OnBeginDrag(const PointerEventData&) override {}
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData&) override {}
    void OnPointerUp(const PointerEventData& data) override;
    bool UsesDragThreshold() const override { return false; }

    template <class V>
    void Fields(V& v) {
        v("handleRange", _handleRange);
        v("deadZone", _deadZone);
        v("axisOptions", _axisOptions);
        v("background", _background);
        v("handle", _handle);
    }

protected:
    // The anchored position that puts the ring's pivot on a screen point.
    Vec2 ScreenPointToAnchoredPosition(Vec2 screenPoint) const;

private:
    void Follow(Vec2 screenPoint);

    float _handleRange = 1;
    float _deadZone = 0;
    AxisOptions _axisOptions = AxisOptions::Both;
    Ref<RectTransform> _background;
    Ref<RectTransform> _handle;
    Vec2 _input;
    std::optional<int> _pointerId;
};

template <>
struct EnumTable<FloatingJoystick::AxisOptions> {
    static constexpr std::pair<FloatingJoystick::AxisOptions, std::string_view> entries[] = {
        {FloatingJoystick::AxisOptions::Both, "Both"},
        {FloatingJoystick::AxisOptions::Horizontal, "Horizontal"},
        {FloatingJoystick::AxisOptions::Vertical, "Vertical"}};
};

}  // namespace petri

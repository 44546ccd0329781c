#pragma once
#include "engine/assets/FieldComponent.h"
#include "engine/core/Event.h"
#include "engine/core/Vec2.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerUpHandler.h"
#include "game/menu/SwipeFlags.h"

namespace petri {

// Turns a press over its rectangle into one swipe (up, right, down or left) or, when the pointer
// travelled less than a fraction of the screen width, a tap.
class SwipeController : public FieldComponent<SwipeController>,
                        public PointerDownHandler,
                        public PointerUpHandler,
                        public DragHandler {
public:
    Event<> onSwipeUp;
    Event<> onSwipeLeft;
    Event<> onSwipeRight;
    Event<> onSwipeDown;
    Event<> onPointerUp;
    Event<Vec2> onSwipe;

    template <class V>
    void Fields(V& v) {
        v("_swipeMinDistance", _swipeMinDistance);
        v("_swipeActions", _swipeActions);
    }

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    // A drag only needs to exist so the press stays with this object.
    void OnBeginDrag(const PointerEventData&) override {}
    void OnDrag(const PointerEventData&) override {}
    void OnEndDrag(const PointerEventData&) override {}

    // Raises the swipe's events and answers true, or answers false for a tap.
    bool ExecuteSwipe(const PointerEventData& data);

private:
    float _swipeMinDistance = 0.1f;
    SwipeFlags _swipeActions = SwipeFlags::All;
    Vec2 _firstTouchPosition;
};

}  // namespace petri

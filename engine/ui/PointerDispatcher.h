#pragma once
#include <map>

#include "engine/input/PointerSample.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerEventData.h"

namespace petri {

// Turns pointer steps into handler calls. A press goes to the nearest object at or above the hit
// one that handles pointer-down (or, lacking one, click); its up goes to the same object; a click
// follows when the pointer comes up over the object it went down on. Dragging goes to the nearest
// drag handler; when that is another object than the pressed one, the press is let go at the
// drag's start and no click follows.
class PointerDispatcher {
public:
    // Screen pixels a pointer travels before a drag starts.
    static constexpr float kDragThreshold = 10;

    // `hit` is the object under the sample's position (null for none).
    void Dispatch(const PointerSample& sample, GameObject* hit);

private:
    struct Press {
        Ref<GameObject> press;
        Ref<GameObject> drag;
        Vec2 pressPosition;
        Vec2 lastPosition;
        bool dragging = false;
    };

    void Down(int pointerId, Vec2 position, GameObject* hit);
    void Move(Press& press, int pointerId, Vec2 position);
    void Up(Press& press, int pointerId, Vec2 position, GameObject* hit);
    static PointerEventData Data(const Press& press, int pointerId, Vec2 position, Vec2 delta);

    std::map<int, Press> _presses;
};

}  // namespace petri

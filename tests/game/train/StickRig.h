#pragma once
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/train/TrainJoystick.h"

namespace petri::test {

// A screen-wide canvas holding the steering stick: its area fills the screen, its ring is 200
// pixels across and rests at the bottom centre.
class StickRig {
public:
    StickRig() {
        auto& canvasObject = GameObject::CreateWith<RectTransform>("Canvas");
        canvasObject.AddComponent<Canvas>();
        auto& area = GameObject::CreateWith<RectTransform>("Stick", &canvasObject.transform());
        Rect(area).SetAnchors({0, 0}, {1, 1});
        Rect(area).SetSizeDelta({0, 0});
        auto& ring = GameObject::CreateWith<RectTransform>("Ring", &area.transform());
        Rect(ring).SetAnchors({0, 0}, {0, 0});
        Rect(ring).SetSizeDelta({200, 200});
        auto& handle = GameObject::CreateWith<RectTransform>("Handle", &ring.transform());
        Rect(handle).SetSizeDelta({80, 80});
        joystick = &area.AddComponent<TrainJoystick>();
        joystick->SetParts(&Rect(ring), &Rect(handle));
    }

    static RectTransform& Rect(GameObject& object) { return static_cast<RectTransform&>(object.transform()); }

    // Holds the stick at (h, v) in ring radii from where the press began.
    void Push(float h, float v) {
        if (!joystick->IsHeld()) joystick->OnPointerDown(Data(kPress));
        const Vec2 centre = joystick->Background()->ScreenRect().Center();
        joystick->OnDrag(Data({centre.x + h * 100, centre.y + v * 100}));
    }
    void Release() { joystick->OnPointerUp(Data(kPress)); }

    TrainJoystick* joystick = nullptr;

private:
    static constexpr Vec2 kPress{540, 500};
    static PointerEventData Data(Vec2 position) {
        PointerEventData data;
        data.pointerId = -1;
        data.position = position;
        data.pressPosition = kPress;
        return data;
    }
};

}  // namespace petri::test

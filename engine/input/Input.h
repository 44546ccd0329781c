#pragma once
#include <SDL_events.h>

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Vec2.h"
#include "engine/input/Key.h"
#include "engine/input/PointerSample.h"
#include "engine/input/Touch.h"
#include "engine/scene/World.h"

namespace petri {

// Mouse, touch and keyboard state, fed by the window layer's SDL events or by injection (tests, the
// autoplay bot). Positions are screen pixels from the lower left. "Down" and "up" hold for the frame
// the change belongs to: a change between two frames belongs to the next one, a change during a
// frame to that frame.
class Input : public WorldService {
public:
    Input();

    static void HandleEvent(const SDL_Event& event);

    // The mouse's left button.
    static void InjectPointerDown(Vec2 position);
    static void InjectPointerMove(Vec2 position);
    static void InjectPointerUp(Vec2 position);
    static void InjectTouchDown(int fingerId, Vec2 position);
    static void InjectTouchMove(int fingerId, Vec2 position);
    static void InjectTouchUp(int fingerId, Vec2 position);
    static void InjectKeyDown(Key key);
    static void InjectKeyUp(Key key);

    // Buttons: 0 left, 1 right, 2 middle. The first finger on the screen also acts as the mouse.
    static Vec2 MousePosition() { return Current()._mousePosition; }
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    // Fingers in the order they went down; a lifted finger is listed once more, as ended.
    static int TouchCount();
    static Touch GetTouch(int index);
    static std::vector<Touch> Touches();

    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);

    // "Horizontal" (A and D, left and right arrows) and "Vertical" (S and W, down and up arrows):
    // -1, 0 or 1 straight from the keys.
    static float GetAxisRaw(std::string_view axis);
    // The same eased toward the keys at 3 units per second of real time, through 0 at once when the
    // direction reverses.
    static float GetAxis(std::string_view axis);

    // Every pointer step as it happens (left mouse button and fingers), for the interface.
    Event<const PointerSample&> pointer;

private:
    struct ButtonState {
        bool held = false;
        long long downFrame = -1;
        long long upFrame = -1;
    };
    struct Finger {
        int id = 0;
        Vec2 position;
        Vec2 frameStartPosition;
        long long positionFrame = -1;
        long long began = -1;
        long long moved = -1;
        long long ended = -1;  // -1 while the finger is down
    };
    struct AxisState {
        float value = 0;
        double updatedAt = 0;
    };

    static Input& Current() { return World::Instance().Service<Input>(); }
    static long long Now();

    void Press(ButtonState& state);
    void Release(ButtonState& state);
    void MouseDown(int button, Vec2 position, bool fromMouse);
    void MouseMove(Vec2 position, bool fromMouse);
    void MouseUp(int button, Vec2 position, bool fromMouse);
    void FingerDown(int id, Vec2 position);
    void FingerMove(int id, Vec2 position);
    void FingerUp(int id, Vec2 position);
    void SetKey(std::int32_t code, bool down);
    Finger* FindDownFinger(int id);
    void PruneFingers();
    int FingerIdFor(SDL_FingerID sdlFinger);
    std::optional<float> Raw(std::string_view axis);
    void AdvanceAxes();
    void Advance(AxisState& state, float raw);

    ButtonState _mouseButtons[3];
    Vec2 _mousePosition;
    int _mouseFinger = -1;  // the finger that acts as the mouse
    std::unordered_map<std::int32_t, ButtonState> _keys;
    std::vector<Finger> _fingers;
    std::map<SDL_FingerID, int> _sdlFingers;
    std::map<std::string, AxisState, std::less<>> _axes;
    std::set<std::string, std::less<>> _reportedAxes;
};

}  // namespace petri

/*
 * Turns SDL events and injected steps into mouse, touch and key state. Each change is stamped with
 * the frame count, and the readers compare that stamp with the present frame, so nothing has to be
 * reset between frames. Lifted fingers stay listed until a later frame's call prunes them. One
 * finger at a time also drives the mouse state. Eased axes have no update of their own: they catch
 * up when read and just before a key changes.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/ui/Screen.h"

namespace petri {
namespace {

// Either key of a pair is enough to push the axis that way.
struct AxisKeys {
    std::string_view name;
    std::array<Key, 2> negative;
    std::array<Key, 2> positive;
};

constexpr AxisKeys kAxes[] = {
    {"Horizontal", {Key::A, Key::LeftArrow}, {Key::D, Key::RightArrow}},
    {"Vertical", {Key::S, Key::DownArrow}, {Key::W, Key::UpArrow}},
};

// Units per second: a held key takes a third of a second from 0 to 1.
constexpr float kAxisSensitivity = 3;

// SDL numbers the buttons left 1, middle 2, right 3; the game reads left 0, right 1, middle 2.
int ButtonIndex(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

// Window points, y down, to screen pixels, y up.
Vec2 FromWindow(Sint32 x, Sint32 y) {
    const float scale = Screen::PixelsPerPoint();
    // With 2 pixels per point and a height of 2000, a window y of 100 becomes 2000 - 200 = 1800.
    return {static_cast<float>(x) * scale, static_cast<float>(Screen::Height()) - static_cast<float>(y) * scale};
}

// Fingers come as fractions of the window, y down.
Vec2 FromFinger(float x, float y) {
    return {x * static_cast<float>(Screen::Width()), (1 - y) * static_cast<float>(Screen::Height())};
}

// Guards the three-entry button array against an index from a caller.
bool ValidButton(int button) { return button >= 0 && button < 3; }

}  // namespace

Input::Input() {
    // Every name in kAxes gets an entry, which GetAxis relies on. Starting the clock here keeps
    // the first step from counting all the time before.
    for (const AxisKeys& a : kAxes) _axes[std::string(a.name)] = {0, Time::UnscaledSecondsPrecise()};
}

long long Input::Now() { return Time::FrameCount(); }

// ---- feeding ----------------------------------------------------------------------------------

void Input::HandleEvent(const SDL_Event& event) {
    Input& input = Current();
    switch (event.type) {
        case SDL_KEYDOWN:
            if (!event.key.repeat) input.SetKey(event.key.keysym.sym, true);
            break;
        case SDL_KEYUP: input.SetKey(event.key.keysym.sym, false); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Touches arrive as fingers too; their mouse copies would count them twice.
            if (event.button.which == SDL_TOUCH_MOUSEID) break;
            const int button = ButtonIndex(event.button.button);
            // Buttons beyond the three have no slot in the array.
            if (button < 0) break;
            const Vec2 position = FromWindow(event.button.x, event.button.y);
            if (event.type == SDL_MOUSEBUTTONDOWN) input.MouseDown(button, position, true);
            else input.MouseUp(button, position, true);
            break;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) input.MouseMove(FromWindow(event.motion.x, event.motion.y), true);
            break;
        case SDL_FINGERDOWN:
            input.FingerDown(input.FingerIdFor(event.tfinger.fingerId), FromFinger(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERMOTION:
            input.FingerMove(input.FingerIdFor(event.tfinger.fingerId), FromFinger(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERUP: {
            // The number must be read before the mapping is erased, or the lookup would hand out a
            // new one and the lift would match no finger.
            const int id = input.FingerIdFor(event.tfinger.fingerId);
            input._sdlFingers.erase(event.tfinger.fingerId);
            input.FingerUp(id, FromFinger(event.tfinger.x, event.tfinger.y));
            break;
        }
        default: break;
    }
}

void Input::InjectPointerDown(Vec2 position) { Current().MouseDown(0, position, true); }
void Input::InjectPointerMove(Vec2 position) { Current().MouseMove(position, true); }
void Input::InjectPointerUp(Vec2 position) { Current().MouseUp(0, position, true); }
// Injected ids are used as given. They share the finger list with SDL's, so FingerIdFor steps
// around those in use.
void Input::InjectTouchDown(int fingerId, Vec2 position) { Current().FingerDown(fingerId, position); }
void Input::InjectTouchMove(int fingerId, Vec2 position) { Current().FingerMove(fingerId, position); }
void Input::InjectTouchUp(int fingerId, Vec2 position) { Current().FingerUp(fingerId, position); }
// Injected keys and SDL keycodes land in the same map, so the values of Key must equal SDL's
// codes.
void Input::InjectKeyDown(Key key) { Current().SetKey(static_cast<std::int32_t>(key), true); }
void Input::InjectKeyUp(Key key) { Current().SetKey(static_cast<std::int32_t>(key), false); }

// A repeated press keeps the first stamp, so "down" holds for one frame per press. Pressed and
// released within a frame, a button reads as down and up in that frame but not as held.
void Input::Press(ButtonState& state) {
    if (state.held) return;
    state.held = true;
    state.downFrame = Now();
}

void Input::Release(ButtonState& state) {
    if (!state.held) return;
    state.held = false;
    state.upFrame = Now();
}

void Input::MouseDown(int button, Vec2 position, bool fromMouse) {
    _mousePosition = position;
    // Fires only on a real change, and before the state changes: a listener that asks for the
    // button still sees it up. Fingers pass fromMouse as false because they send a sample under
    // their own id.
    if (button == 0 && fromMouse && !_mouseButtons[0].held) pointer.Invoke({PointerSample::kMouse, PointerAction::Down, position});
    Press(_mouseButtons[button]);
}

void Input::MouseMove(Vec2 position, bool fromMouse) {
    _mousePosition = position;
    if (fromMouse && _mouseButtons[0].held) pointer.Invoke({PointerSample::kMouse, PointerAction::Move, position});
}

void Input::MouseUp(int button, Vec2 position, bool fromMouse) {
    _mousePosition = position;
    if (button == 0 && fromMouse && _mouseButtons[0].held) pointer.Invoke({PointerSample::kMouse, PointerAction::Up, position});
    Release(_mouseButtons[button]);
}

void Input::FingerDown(int id, Vec2 position) {
    PruneFingers();
    if (FindDownFinger(id)) return;
    std::erase_if(_fingers, [id](const Finger& f) { return f.id == id; });  // lifted earlier this frame
    const long long now = Now();
    _fingers.push_back({id, position, position, now, now, -1, -1});
    // Only a finger going down can take the mouse role. When that finger lifts, others already on
    // the screen don't inherit it.
    if (_mouseFinger < 0) {
        _mouseFinger = id;
        MouseDown(0, position, false);
    }
    pointer.Invoke({id, PointerAction::Down, position});
}

void Input::FingerMove(int id, Vec2 position) {
    PruneFingers();
    Finger* finger = FindDownFinger(id);
    if (!finger) return;
    const long long now = Now();
    // The first move of a frame saves where the finger stood, so several moves add up: x going 10,
    // 14, 20 within one frame gives a delta of 10.
    if (finger->positionFrame != now) {
        finger->frameStartPosition = finger->position;
        finger->positionFrame = now;
    }
    finger->position = position;
    finger->moved = now;
    if (id == _mouseFinger) MouseMove(position, false);
    pointer.Invoke({id, PointerAction::Move, position});
}

void Input::FingerUp(int id, Vec2 position) {
    PruneFingers();
    Finger* finger = FindDownFinger(id);
    if (!finger) return;
    finger->position = position;
    // A tap within one frame shows as began in it and as ended in the next.
    finger->ended = std::max(Now(), finger->began + 1);
    if (id == _mouseFinger) {
        _mouseFinger = -1;
        MouseUp(0, position, false);
    }
    pointer.Invoke({id, PointerAction::Up, position});
}

void Input::SetKey(std::int32_t code, bool down) {
    // Must come before the key changes. If D is held for 0.2 s with no read and then released, the
    // axis first climbs to 0.6; otherwise that whole span would be eased toward 0.
    AdvanceAxes();
    ButtonState& state = _keys[code];
    if (down) Press(state);
    else Release(state);
}

// Lifted fingers still listed don't count. The pointer is good only until the list next changes.
Input::Finger* Input::FindDownFinger(int id) {
    for (Finger& f : _fingers)
        if (f.id == id && f.ended < 0) return &f;
    return nullptr;
}

void Input::PruneFingers() {
    const long long now = Now();
    // A finger that ended in this frame stays, so it can still be read as ended.
    std::erase_if(_fingers, [now](const Finger& f) { return f.ended >= 0 && f.ended < now; });
}

int Input::FingerIdFor(SDL_FingerID sdlFinger) {
    const auto known = _sdlFingers.find(sdlFinger);
    if (known != _sdlFingers.end()) return known->second;
    PruneFingers();
    // Takes the lowest number no listed finger has. With 0 just lifted and 1 down, a new finger
    // gets 2; once 0 is pruned, it is free again.
    int id = 0;
    auto taken = [this](int candidate) {
        return std::any_of(_fingers.begin(), _fingers.end(), [candidate](const Finger& f) { return f.id == candidate; });
    };
    while (taken(id)) ++id;
    _sdlFingers[sdlFinger] = id;
    return id;
}

// ---- reading ----------------------------------------------------------------------------------

bool Input::GetMouseButton(int button) { return ValidButton(button) && Current()._mouseButtons[button].held; }
bool Input::GetMouseButtonDown(int button) { return ValidButton(button) && Current()._mouseButtons[button].downFrame == Now(); }
bool Input::GetMouseButtonUp(int button) { return ValidButton(button) && Current()._mouseButtons[button].upFrame == Now(); }

int Input::TouchCount() { return static_cast<int>(Touches().size()); }

// An index holds only within the frame, since pruning shifts the later fingers down.
Touch Input::GetTouch(int index) {
    const auto touches = Touches();
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        Log::Error("Touch {} was asked for while {} fingers are on the screen.", index, touches.size());
        return {};
    }
    return touches[static_cast<std::size_t>(index)];
}

std::vector<Touch> Input::Touches() {
    Input& input = Current();
    input.PruneFingers();
    const long long now = Now();
    std::vector<Touch> touches;
    for (const Finger& f : input._fingers) {
        Touch t{f.id, f.position, {}, TouchPhase::Stationary};
        if (f.positionFrame == now && f.moved == now) t.deltaPosition = f.position - f.frameStartPosition;
        // The order matters: began wins over a move in the same frame, and an end stamped for the
        // next frame isn't shown yet. A finger that moved and lifted in one frame reads as ended
        // but keeps its delta.
        if (f.began == now) t.phase = TouchPhase::Began;
        else if (f.ended >= 0 && f.ended <= now) t.phase = TouchPhase::Ended;
        else if (f.moved == now) t.phase = TouchPhase::Moved;
        touches.push_back(t);
    }
    return touches;
}

bool Input::GetKey(Key key) {
    const auto& keys = Current()._keys;
    const auto it = keys.find(static_cast<std::int32_t>(key));
    return it != keys.end() && it->second.held;
}

bool Input::GetKeyDown(Key key) {
    const auto& keys = Current()._keys;
    const auto it = keys.find(static_cast<std::int32_t>(key));
    return it != keys.end() && it->second.downFrame == Now();
}

bool Input::GetKeyUp(Key key) {
    const auto& keys = Current()._keys;
    const auto it = keys.find(static_cast<std::int32_t>(key));
    return it != keys.end() && it->second.upFrame == Now();
}

std::optional<float> Input::Raw(std::string_view axis) {
    for (const AxisKeys& a : kAxes) {
        if (a.name != axis) continue;
        auto any = [](const std::array<Key, 2>& keys) { return GetKey(keys[0]) || GetKey(keys[1]); };
        // Opposite keys held together cancel to 0.
        return (any(a.positive) ? 1.0f : 0.0f) - (any(a.negative) ? 1.0f : 0.0f);
    }
    // The insert succeeds only the first time, so an unknown axis is logged once rather than on
    // every read.
    if (_reportedAxes.insert(std::string(axis)).second) Log::Error("Input axis \"{}\" is not set up.", axis);
    return std::nullopt;
}

float Input::GetAxisRaw(std::string_view axis) { return Current().Raw(axis).value_or(0.0f); }

float Input::GetAxis(std::string_view axis) {
    Input& input = Current();
    const auto raw = input.Raw(axis);
    if (!raw) return 0;
    // Needs no check: a value from Raw means the name is in kAxes, and the constructor made an
    // entry for each of those.
    AxisState& state = input._axes.find(axis)->second;
    input.Advance(state, *raw);
    return state.value;
}

// Key changes first bring every eased axis up to now with the keys as they were.
void Input::AdvanceAxes() {
    for (auto& [name, state] : _axes) Advance(state, Raw(name).value_or(0.0f));
}

void Input::Advance(AxisState& state, float raw) {
    const double now = Time::UnscaledSecondsPrecise();
    // Subtracted as doubles before narrowing, so short steps stay exact even when the clock
    // reading is large.
    const float elapsed = static_cast<float>(now - state.updatedAt);
    state.updatedAt = now;
    // From 0.5 with the opposite key held for 0.1 s, the value drops to 0 and then moves to -0.3.
    // With no key held it eases back to 0 without the jump.
    if (raw != 0 && state.value != 0 && (raw > 0) != (state.value > 0)) state.value = 0;
    state.value = Mathf::MoveTowards(state.value, raw, kAxisSensitivity * elapsed);
}

}  // namespace petri

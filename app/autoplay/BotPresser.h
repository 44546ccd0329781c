#pragma once
#include <optional>

#include "engine/core/Vec2.h"

namespace petri {

class RectTransform;

// Taps the screen with a finger of its own, as a player would: the finger goes down this frame and
// comes up the next, and the interface's hit-test decides what was pressed.
class BotPresser {
public:
    explicit BotPresser(int fingerId) : _fingerId(fingerId) {}

    // Starts a tap at the centre of the element's screen rectangle; false while a tap is under way.
    bool Press(RectTransform& target);
    bool Press(Vec2 screenPoint);
    // Once a frame: lifts the finger in the frame after it went down.
    void Step();
    bool Busy() const { return _down.has_value(); }
    // Lifts a finger that is still down (the scene it pressed is going away).
    void Cancel();

private:
    struct Down {
        Vec2 position;
        long long frame;
    };

    int _fingerId;
    std::optional<Down> _down;
};

}  // namespace petri

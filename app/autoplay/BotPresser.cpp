/*
 * Turns a tap into an injected touch down and a later touch up at the same point; while _down is
 * set, another Press is refused.
 */
#include "app/autoplay/BotPresser.h"

#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"

namespace petri {

bool BotPresser::Press(RectTransform& target) { return Press(target.ScreenRect().Center()); }

bool BotPresser::Press(Vec2 screenPoint) {
    if (_down) return false;
    Input::InjectTouchDown(_fingerId, screenPoint);
    _down = Down{screenPoint, Time::FrameCount()};
    return true;
}

void BotPresser::Step() {
    // Equal counts mean the finger went down this very frame, so it stays down.
    if (_down && Time::FrameCount() > _down->frame) Cancel();
}

void BotPresser::Cancel() {
    if (!_down) return;
    Input::InjectTouchUp(_fingerId, _down->position);
    _down.reset();
}

}  // namespace petri

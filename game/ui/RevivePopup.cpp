/*
 * Runs the timed revive offer: Show starts the countdown, and a button or the timeout raises one
 * of the two events. The popup does not hide itself after an answer; its owner calls Hide.
 */
#include "game/ui/RevivePopup.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"

namespace petri {

void RevivePopup::Awake() {
    if (_adButton) _adButton->onClick.Add([this] { Answer(onShowAd); });
    if (_backButton) {
        _backButton->onClick.Add([this] { Answer(onSkipRevive); });
        _backButton->gameObject().SetActive(false);
    }
}

void RevivePopup::Show() {
    gameObject().SetActive(true);
    // A countdown still running from an earlier Show would raise a second skip.
    StopRoutine(_reviveCoroutine);
    _reviveCoroutine = StartRoutine(Countdown());
}

void RevivePopup::Hide() { gameObject().SetActive(false); }

void RevivePopup::Answer(const Event<>& answer) {
    // Stopped before the event is raised, so the timeout cannot follow the player's answer.
    StopRoutine(_reviveCoroutine);
    answer.Invoke();
}

Routine RevivePopup::Countdown() {
    _reviveTimeLeft = static_cast<float>(_reviveTime);
    ShowTimeLeft();
    while (_reviveTimeLeft > 0) {
        co_await NextFixedStep();
        _reviveTimeLeft -= Time::FixedDeltaTime();
        ShowTimeLeft();
        // With the default times of 5 and 3 seconds the button appears just after 2 seconds have
        // passed.
        if (_reviveTimeLeft < static_cast<float>(_backButtonShowTime)) RevealBackButton();
    }
    onSkipRevive.Invoke();
}

void RevivePopup::ShowTimeLeft() {
    // Rounding up keeps 1 on the label until the time is really out: 0.2 seconds left still reads
    // 1.
    const int seconds = std::max(0, static_cast<int>(std::ceil(_reviveTimeLeft)));
    if (_reviveCounter) _reviveCounter->SetText(std::to_string(seconds));
    if (_reviveProgress && _reviveTime > 0) _reviveProgress->SetFillAmount(_reviveTimeLeft / static_cast<float>(_reviveTime));
}

void RevivePopup::RevealBackButton() {
    // Countdown calls this on every step below the threshold; the check lets the fade start only
    // once.
    if (!_backButton || _backButton->gameObject().ActiveSelf()) return;
    _backButton->gameObject().SetActive(true);
    if (!_backButtonText) return;
    Text& text = *_backButtonText;
    Color clear = text.color();
    clear.a = 0;
    text.SetColor(clear);
    Tween::Fade(text, [&text] { return text.color(); }, [&text](Color c) { text.SetColor(c); }, 1.0f,
                _backButtonFadeInTime);
}

}  // namespace petri

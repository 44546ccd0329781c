#include "game/ads/AdScreen.h"

#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/Log.h"
#include "game/ads/AdDisplayer.h"

namespace petri {
namespace {

// Shows or hides an object, or the object of a component.
template <class T>
void SetShown(const Ref<T>& ref, bool shown) {
    if (!ref) return;
    if constexpr (std::is_same_v<T, GameObject>) ref->SetActive(shown);
    else ref->gameObject().SetActive(shown);
}

}  // namespace

void AdScreen::Awake() {
    if (_skipButton) _skipButton->onClick.Add(this, &AdScreen::SkipAd);
    if (_closeAdButton) _closeAdButton->onClick.Add(this, &AdScreen::CloseAd);
}

void AdScreen::OnDestroy() {
    if (_skipButton) _skipButton->onClick.Remove(this, &AdScreen::SkipAd);
    if (_closeAdButton) _closeAdButton->onClick.Remove(this, &AdScreen::CloseAd);
}

void AdScreen::ShowBigAd(ResultCallback bigAdResult, const std::string& source, bool simulateFailed) {
    Begin(std::move(bigAdResult), source, simulateFailed, false);
}

void AdScreen::ShowSmallAd(ResultCallback smallAdResult, const std::string& source, bool simulateFailed, bool) {
    Begin(std::move(smallAdResult), source, simulateFailed, true);
}

void AdScreen::Begin(ResultCallback result, const std::string& source, bool simulateFailed, bool skippable) {
    // A request still waiting is answered before it is replaced, so its caller goes on.
    Report(AdShowResult::Failed);
    StopAllRoutines();
    _adResult = std::move(result);
    _source = source;
    ++_request;

    gameObject().SetActive(true);
    SetShown(_adBackground, false);
    if (!gameObject().ActiveInHierarchy()) {
        Log::Error("The ad screen \"{}\" sits under an inactive object and cannot show.", gameObject().Name());
        Report(AdShowResult::Failed);
        return;
    }
    StartRoutine(Load(simulateFailed ? _maxLoadAdTime : _minLoadAdTime, skippable));
}

// The pause runs in real time, so it passes while the game is paused too. A pause of the maximum
// stands for a failed load.
Routine AdScreen::Load(float pause, bool skippable) {
    co_await WaitForSecondsRealtime(pause);
    if (pause != _maxLoadAdTime) co_await Play(skippable);
    else Close(AdShowResult::Failed);
}

Routine AdScreen::Play(bool skippable) {
    if (_useAdDisplayer) {
        HandOver(skippable);
        co_return;
    }
    SetShown(_adBackground, true);
    SetShown(_closeAdButton, false);
    SetShown(_skipButton, false);
    _countdown.Begin(_bigAdTime, _adSkipTime, skippable);
    Refresh();
    while (_countdown.IsRunning()) {
        co_await WaitForSecondsRealtime(1);
        _countdown.Tick();
        Refresh();
    }
}

// The facade answers in a later frame; a request it refuses fails at once.
void AdScreen::HandOver(bool skippable) {
    gameObject().SetActive(false);
    auto answer = [self = Ref<AdScreen>(this), request = _request](AdShowResult result) {
        if (self && self->_request == request) self->Report(result);
    };
    const bool accepted =
        skippable ? AdDisplayer::ShowInterstitial(_source, {Action<>([answer] { answer(AdShowResult::Finished); })})
                  : AdDisplayer::ShowRewarded(_source, {Action<bool>([answer](bool rewarded) {
                        answer(rewarded ? AdShowResult::Finished : AdShowResult::Failed);
                    })});
    if (!accepted) Report(AdShowResult::Failed);
}

void AdScreen::Refresh() {
    if (_timerText) _timerText->SetText(std::to_string(_countdown.SecondsShown()));
    SetShown(_skipButton, _countdown.IsSkipVisible());
    SetShown(_closeAdButton, _countdown.IsCloseVisible());
}

void AdScreen::SkipAd() { Close(AdShowResult::Skipped); }

void AdScreen::CloseAd() { Close(AdShowResult::Finished); }

// Hidden before reporting, so a caller that asks again at once finds the screen free.
void AdScreen::Close(AdShowResult result) {
    SetShown(_adBackground, false);
    gameObject().SetActive(false);
    Report(result);
}

void AdScreen::Report(AdShowResult result) {
    if (auto callback = std::exchange(_adResult, nullptr)) callback(result);
}

}  // namespace petri

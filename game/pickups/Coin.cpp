/*
 * Credits a collected coin and handles its spin, its optional expiry and its reset for reuse.
 * While enabled the coin is registered with the holder, which also shows the gain as text. Both
 * collecting and fading out end in Deactivate, and OnDisable restores the state that the next use
 * expects.
 */
#include "game/pickups/Coin.h"

#include <string>

#include "engine/core/Quat.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/core/SoundCues.h"
#include "game/data/Counter.h"
#include "game/data/LocalStorage.h"
#include "game/pickups/CoinHolder.h"

namespace petri {

void Coin::OnEnable() {
    if (_coinAction == CoinAction::RemoveWithTimer) StartRoutine(CoinFade());
    if (holder) holder->Add(*this);
}

void Coin::OnDisable() {
    _isTriggered = false;
    transform().SetLocalRotation(Quat::Identity());
    // The coin may be disabled in the middle of a blink, so the model is switched back on for its
    // next use.
    ShowModel(true);
    if (holder) holder->Remove(*this);
}

void Coin::Update() {
    transform().SetLocalRotation(transform().LocalRotation() * Quat::AngleAxis(_rotateSpeed * Time::DeltaTime(), Vec3::Up()));
}

void Coin::Action(Wagon&) {
    _isTriggered = true;
    SoundCues::Raise(SoundCue::Coin);
    // The saved balance is updated only when game data exists; the local amount below grows either
    // way.
    if (const auto& data = LocalStorage::GameData()) data->SetMoney(Counter::Add(data->Money(), _coinCount));
    LocalStorage::SetLocalMoney(Counter::Add(LocalStorage::LocalMoney(), _coinCount));
    const Vec3 position = transform().Position();
    if (holder)
        holder->onShowText.Invoke("<#CE9600>+" + std::to_string(_coinCount) + "</color><sprite name=\"coin\" tint=1>",
                                  position);
    if (_effect) _effect.Instantiate().transform().SetPositionAndRotation(position, Quat::Identity());
    Deactivate();
}

Routine Coin::CoinFade() {
    // The waits add up to the full fade time: 0.7 of it visible, then three blinks of twice 0.05.
    // For 10 s that is 7 s of waiting and 3 s of blinking in steps of 0.5 s.
    const float blink = 0.05f * _timeToFade;
    co_await WaitForSeconds(0.7f * _timeToFade);
    for (int i = 0; i < 3; ++i) {
        ShowModel(false);
        co_await WaitForSeconds(blink);
        ShowModel(true);
        co_await WaitForSeconds(blink);
    }
    Deactivate();
}

void Coin::ShowModel(bool shown) {
    if (_model) _model->SetActive(shown);
}

}  // namespace petri

/*
 * Runs a small state machine over transform tracks. Play makes a state current and restarts the
 * playback; Update either follows a waiting trigger or advances the tracks, moving on to the next
 * state at the end. The current state is kept by name and looked up when needed.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

namespace petri {

const AnimatorState* Animator::Find(std::string_view name) const {
    // The first state of that name wins; the pointer holds only until _states changes.
    const auto it =
        std::find_if(_states.begin(), _states.end(), [name](const AnimatorState& s) { return s.name == name; });
    return it == _states.end() ? nullptr : &*it;
}

const AnimatorState* Animator::Current() const { return _current.empty() ? nullptr : Find(_current); }

void Animator::Play(std::string_view stateName) {
    const AnimatorState* state = Find(stateName);
    // An unknown name leaves the current state playing.
    if (!state) {
        Log::Warning("The animator of \"{}\" has no state \"{}\".", gameObject().Name(), stateName);
        return;
    }
    _current = state->name;
    _playback.Start(transform(), state->tracks);
}

void Animator::SetTrigger(std::string_view trigger) { _trigger = trigger; }

std::string_view Animator::CurrentStateName() const { return _current; }

bool Animator::IsPlaying() const { return Current() && !_playback.Ended(); }

void Animator::OnEnable() {
    _trigger.clear();
    if (!_defaultState.empty()) Play(_defaultState);
}

void Animator::Update() {
    // Emptied before any return, so a trigger lasts one update at most.
    const std::string trigger = std::exchange(_trigger, {});
    const AnimatorState* state = Current();
    if (!state) return;
    if (!trigger.empty()) {
        const auto& transitions = state->transitions;
        const auto it = std::find_if(transitions.begin(), transitions.end(),
                                     [&](const AnimatorTransition& t) { return t.trigger == trigger; });
        if (it != transitions.end()) {
            Play(it->to);
            return;
        }
    }
    // A negative product counts as zero, which holds the pose instead of playing backwards.
    const double seconds = static_cast<double>(Time::DeltaTime()) * std::max(_speed * state->speed, 0.0f);
    if (_playback.Advance(state->tracks, state->loop, seconds) && !state->next.empty()) Play(state->next);
}

}  // namespace petri

#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorState.h"
#include "engine/anim/ClipPlayback.h"
#include "engine/assets/FieldComponent.h"

namespace petri {

// Plays named states of transform tracks on its object and the children the tracks name, in scaled
// time. A trigger takes the playing state along its transition of that name; a state that ends
// goes on to its next state. Enabling the animator starts its default state again.
class Animator : public FieldComponent<Animator> {
public:
    template <class V>
    void Fields(V& v) {
        v("states", _states);
        v("defaultState", _defaultState);
        v("speed", _speed);
    }

    void AddState(AnimatorState state) { _states.push_back(std::move(state)); }
    void SetDefaultState(std::string name) { _defaultState = std::move(name); }

    // Starts the state from its beginning, at once, even when it is already playing.
    void Play(std::string_view stateName);
    // Taken by the playing state in the next update if it has a transition of that name; else dropped.
    void SetTrigger(std::string_view trigger);
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    // The state playing, or holding its last pose; empty before any.
    std::string_view CurrentStateName() const;
    // A state is playing and has not ended.
    bool IsPlaying() const;

    void OnEnable() override;
    void Update() override;
    void OnCloned(const CloneMap& map) override {
        FieldComponent::OnCloned(map);
        _playback.Remap(map);
    }

private:
    const AnimatorState* Find(std::string_view name) const;
    const AnimatorState* Current() const;

    std::vector<AnimatorState> _states;
    std::string _defaultState;
    float _speed = 1.0f;
    std::string _current;
    std::string _trigger;
    ClipPlayback _playback;
};

}  // namespace petri

/*
 * Builds a fresh chain of scale tweens at each enabling, after killing the earlier one.
 */
#include "game/toolkit/tween/SequenceTweenAnimations.h"

#include "engine/tween/Tween.h"

namespace petri {

void SequenceTweenAnimations::OnEnable() {
    _sequence.Kill();
    _sequence = Tween::Sequence();
    for (std::size_t i = 0; i < _dataTweens.size(); ++i) {
        DataTween& entry = _dataTweens[i];
        // An entry without a transform adds nothing to the chain, and its onComplete is not
        // raised.
        if (!entry.Transform) continue;
        TweenHandle tween =
            Tween::Scale(*entry.Transform, entry.To, entry.Duration).From(Vec3::One() * entry.From).SetEase(entry.Ease);
        // Captures the index, not the entry, because AddTween can reallocate the vector and leave
        // a reference dangling.
        if (!entry.onComplete.Empty()) tween.OnComplete([this, i] { _dataTweens[i].onComplete.Invoke(); });
        _sequence.Append(tween);
    }
    _sequence.OnComplete([this] { _onCompleteEvent.Invoke(); });
}

void SequenceTweenAnimations::OnCloned(const CloneMap& map) {
    FieldComponent::OnCloned(map);
    _sequence = {};
}

}  // namespace petri

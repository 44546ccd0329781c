#pragma once
#include <vector>

#include "engine/assets/FieldComponent.h"
#include "engine/core/Event.h"
#include "engine/tween/SequenceHandle.h"
#include "game/toolkit/tween/DataTween.h"

namespace petri {

// Whenever it is enabled, pops its entries in one after another: each jumps to its start scale
// when the chain is built and grows to its end scale in turn.
class SequenceTweenAnimations : public FieldComponent<SequenceTweenAnimations> {
public:
    template <class V>
    void Fields(V& v) {
        v("_dataTweens", _dataTweens);
    }

    const std::vector<DataTween>& tweens() const { return _dataTweens; }
    void AddTween(DataTween tween) { _dataTweens.push_back(std::move(tween)); }
    // Raised when the whole chain has played.
    Event<>& OnCompleteEvent() { return _onCompleteEvent; }

    void OnEnable() override;
    void OnDisable() override { _sequence.Kill(); }
    void OnCloned(const CloneMap& map) override;

private:
    std::vector<DataTween> _dataTweens;
    Event<> _onCompleteEvent;
    SequenceHandle _sequence;
};

}  // namespace petri

#pragma once
#include "engine/scene/Ref.h"
#include "game/ui/OutcomePopup.h"

namespace petri {

// Shown after a lost level: how far the player got, the coins earned, restart or menu. It offers no
// multiplier, so its reward hooks stay unset.
class LosePopup : public FieldComponent<LosePopup, OutcomePopup> {
public:
    template <class V>
    void Fields(V& v) {
        OutcomePopup::Fields(v);
        v("_restartBtn", _restartBtn);
        v("_completedWaveText", _completedWaveText);
    }

    void Awake() override;
    void Show(int waveCount);
    void RestartLevel();
    void ReturnToMenu() override;

private:
    Ref<Button> _restartBtn;
    Ref<Text> _completedWaveText;
};

}  // namespace petri

#pragma once
#include <vector>

#include "engine/assets/FieldComponent.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace petri {

// The tap-steering panel: the turn direction its buttons set (-1 left, 0 none, 1 right).
class TrainTap : public FieldComponent<TrainTap> {
public:
    template <class V>
    void Fields(V& v) {
        v("_visuals", _visuals);
        v("_texts", _texts);
        v("_fadeTime", _fadeTime);
    }

    float Horizontal() const { return _horizontal; }
    void SetDirection(float direction) { _horizontal = direction; }
    void SetButtonPressed(Button& button);
    void SetButtonUnpressed(Button& button);
    // Fades every picture and text of the panel out.
    void HideVisuals();

private:
    float _horizontal = 0.0f;
    std::vector<Ref<Image>> _visuals;
    std::vector<Ref<Text>> _texts;
    float _fadeTime = 0.5f;
};

}  // namespace petri

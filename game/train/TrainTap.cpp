/*
 * Recolours the tap panel's buttons on press and release and fades its pictures and texts to zero.
 */
#include "game/train/TrainTap.h"

#include "engine/tween/Tween.h"

namespace petri {
namespace {

void FadeOut(Graphic& graphic, float duration) {
    // Both lambdas hold the graphic by reference, so they must not run after it is destroyed.
    Tween::Fade(graphic, [&graphic] { return graphic.color(); }, [&graphic](Color c) { graphic.SetColor(c); }, 0.0f,
                duration);
}

}  // namespace

void TrainTap::SetButtonPressed(Button& button) {
    if (Graphic* target = button.TargetGraphic()) target->SetColor(button.Colors().pressedColor);
}

void TrainTap::SetButtonUnpressed(Button& button) {
    if (Graphic* target = button.TargetGraphic()) target->SetColor(button.Colors().normalColor);
}

void TrainTap::HideVisuals() {
    for (const Ref<Image>& image : _visuals)
        if (image) FadeOut(*image, _fadeTime);
    for (const Ref<Text>& text : _texts)
        if (text) FadeOut(*text, _fadeTime);
}

}  // namespace petri

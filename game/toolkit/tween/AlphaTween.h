#pragma once
#include "engine/assets/FieldComponent.h"
#include "game/toolkit/tween/AbstractTween.h"

namespace petri {

class Graphic;
class Image;
class SpriteRenderer;
class Text;

// Fades the alpha of the first of an interface image, a sprite renderer or a text label found on
// `Target` when created; the colour itself stays. With none of them it changes nothing.
class AlphaTween : public FieldComponent<AlphaTween, AbstractTween> {
public:
    template <class V>
    void Fields(V& v) {
        AbstractTween::Fields(v);
        v("startAlpha", startAlpha);
        v("endAlpha", endAlpha);
    }

    float startAlpha = 0.0f;
    float endAlpha = 0.0f;
    Ref<Image> image;
    Ref<SpriteRenderer> sprite;
    Ref<Text> text;

    void SetValue(float value, bool isStart) { (isStart ? startAlpha : endAlpha) = value; }
    void Awake() override;
    void ResetValue(bool straight) override;
    void OnCloned(const CloneMap& map) override;

protected:
    TweenHandle CreateTween(bool straight) override;

private:
    // The image or the text, when the alpha is theirs.
    Graphic* FadedGraphic() const;
};

}  // namespace petri

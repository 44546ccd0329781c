/*
 * Fades the alpha of one component on the target object: an Image if there is one, else a
 * SpriteRenderer, else a Text. Awake looks up all three, and both ResetValue and CreateTween
 * choose through FadedGraphic, so the reset and the fade act on the same component.
 */
#include "game/toolkit/tween/AlphaTween.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace petri {

void AlphaTween::Awake() {
    GameObject& object = Target().gameObject();
    image = object.GetComponent<Image>();
    sprite = object.GetComponent<SpriteRenderer>();
    text = object.GetComponent<Text>();
    // Comes last because the base may call ResetValue at once, which needs the references found
    // above.
    AbstractTween::Awake();
}

// Null means that the sprite is to be faded, or that nothing was found; callers tell the two apart
// by testing sprite.
Graphic* AlphaTween::FadedGraphic() const {
    if (image) return image.Get();
    return sprite ? nullptr : text.Get();
}

void AlphaTween::ResetValue(bool straight) {
    const float alpha = straight ? startAlpha : endAlpha;
    if (Graphic* graphic = FadedGraphic())
        graphic->SetColor(graphic->color().WithAlpha(alpha));
    else if (sprite)
        sprite->color = sprite->color.WithAlpha(alpha);
}

TweenHandle AlphaTween::CreateTween(bool straight) {
    // The opposite choice to ResetValue: with startAlpha 0 and endAlpha 1, a straight run resets
    // to 0 and fades to 1.
    const float alpha = straight ? endAlpha : startAlpha;
    if (Graphic* graphic = FadedGraphic()) {
        // The whole colour is tweened, and its target takes red, green and blue from the moment
        // the tween is created.
        return Tween::To(
            *graphic, [graphic] { return graphic->color(); }, [graphic](Color c) { graphic->SetColor(c); },
            graphic->color().WithAlpha(alpha), duration);
    }
    if (SpriteRenderer* renderer = sprite.Get()) {
        return Tween::To(
            *renderer, [renderer] { return renderer->color; }, [renderer](Color c) { renderer->color = c; },
            renderer->color.WithAlpha(alpha), duration);
    }
    return {};
}

void AlphaTween::OnCloned(const CloneMap& map) {
    FieldComponent::OnCloned(map);
    // The references were found on the original's target, so a copy has them remapped to its own
    // components.
    map.Remap(image);
    map.Remap(sprite);
    map.Remap(text);
}

}  // namespace petri

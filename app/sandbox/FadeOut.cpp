/*
 * Scales the sprite's alpha linearly down from the value it had at Start, so a half-transparent
 * sprite does not flash up first.
 */
#include "app/sandbox/FadeOut.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace petri {

void FadeOut::Start() {
    if (auto* sprite = GetComponent<SpriteRenderer>()) _startAlpha = sprite->color.a;
}

void FadeOut::Update() {
    _elapsed += Time::DeltaTime();
    if (auto* sprite = GetComponent<SpriteRenderer>()) sprite->color.a = _startAlpha * (1 - Mathf::Clamp01(_elapsed / seconds));
    // Outside the sprite test, so an object without a sprite is destroyed on time as well.
    if (_elapsed >= seconds) World::Instance().Destroy(gameObject());
}

}  // namespace petri

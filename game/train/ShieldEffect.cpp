/*
 * Switches a car's shield visual and fades its glow with one routine for each direction. Turning
 * the shield on or off stops the opposite fade first, so the two do not write the same material
 * value.
 */
#include "game/train/ShieldEffect.h"

#include "engine/core/Mathf.h"
#include "engine/scene/Time.h"

namespace petri {

namespace {

const ShieldData& Timings(const ShieldData* data) {
    static const ShieldData defaults;
    return data ? *data : defaults;
}

}  // namespace

void ShieldEffect::Awake() {
    if (effect) effect->SetActive(false);
}

void ShieldEffect::SetActivity(bool isActive) {
    if (isActive)
        Enable();
    else
        Disable();
}

void ShieldEffect::Enable() {
    // A repeated call leaves the running fade alone instead of starting it over.
    if (isEnabled) return;
    MarkEnabled(true);
    StopRoutine(disableCoroutine);
    enableCoroutine = StartRoutine(Fade(0.0f, Timings(shieldData).FinalAlpha()));
}

void ShieldEffect::Disable() {
    if (!isEnabled) return;
    MarkEnabled(false);
    StopRoutine(enableCoroutine);
    disableCoroutine = StartRoutine(Fade(Timings(shieldData).FinalAlpha(), 0.0f));
}

void ShieldEffect::MarkEnabled(bool enabled) {
    isEnabled = enabled;
    if (effect) effect->SetActive(enabled);
}

Routine ShieldEffect::Fade(float from, float to) {
    const float duration = Timings(shieldData).EnableDuration();
    float t = 0.0f;
    while (t <= duration) {
        t += Time::DeltaTime();
        // With a duration of 0.5, a fade from 0 to 2 reaches 1 at 0.25 seconds. A zero duration
        // uses factor 1, which avoids the division and jumps to the end value.
        SetGlow(Mathf::Lerp(from, to, duration > 0.0f ? Mathf::Clamp01(t / duration) : 1.0f));
        co_await NextFrame();
    }
    SetGlow(to);
}

float ShieldEffect::Glow() const { return renderer ? renderer->material()->GetFloat(SHIELD_ALPHA) : 0.0f; }

void ShieldEffect::SetGlow(float value) {
    if (renderer) renderer->material()->SetFloat(SHIELD_ALPHA, value);
}

}  // namespace petri

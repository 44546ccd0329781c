#pragma once
#include <string_view>

#include "engine/assets/FieldComponent.h"
#include "engine/render/Material.h"
#include "engine/render/Renderable.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/train/ShieldData.h"

namespace petri {

// The shield look of one car: an extra visual shown while the shield is on, and a rim glow on the
// renderer's own material that fades in and out.
class ShieldEffect : public FieldComponent<ShieldEffect> {
public:
    static constexpr std::string_view SHIELD_ALPHA = Material::kFresnelPower;

    template <class V>
    void Fields(V& v) {
        v("effect", effect);
        v("renderer", renderer);
        v("shieldData", shieldData);
    }

    void Awake() override;

    void SetActivity(bool isActive);
    void Enable();
    void Disable();

    bool IsActive() const { return isEnabled; }
    // The glow now; 0 without a renderer.
    float Glow() const;

    Ref<GameObject> effect;
    // Whose material carries the glow.
    Ref<Renderable> renderer;
    const ShieldData* shieldData = nullptr;

private:
    // The state, and the extra visual with it.
    void MarkEnabled(bool enabled);
    void SetGlow(float value);
    // From `from` to `to` over the enable duration, one step a frame.
    Routine Fade(float from, float to);

    RoutineHandle enableCoroutine;
    RoutineHandle disableCoroutine;
    bool isEnabled = false;
};

}  // namespace petri

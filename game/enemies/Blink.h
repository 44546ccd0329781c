#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/FieldComponent.h"
#include "engine/assets/Template.h"
#include "engine/core/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Renderable.h"

namespace petri {

// The hit flash: every renderer of the object and its children shows the flash material for a
// tenth of a second, and a burst of particles marks the hit.
class Blink : public FieldComponent<Blink> {
public:
    static constexpr float kFlashSeconds = 0.1f;

    template <class V>
    void Fields(V& v) {
        v("_blinkMaterial", _blinkMaterial);
        v("_blinkEffectPrefab", _blinkEffectPrefab);
    }

    void Awake() override;
    void OnEnable() override;

    void StartBlink();
    // The burst at this object, tinted.
    void UseParticle(Color color);

private:
    Routine Flash();
    void RestoreMaterials();
    void ShowFlash();

    // A shared material's name; none flashes plain white.
    std::string _blinkMaterial;
    Template _blinkEffectPrefab;
    std::vector<std::shared_ptr<Material>> _materials;
    std::vector<Ref<Renderable>> _renderers;
};

}  // namespace petri

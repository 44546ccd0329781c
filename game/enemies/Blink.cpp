/*
 * Swaps the materials of an object and its children for a flash and puts them back. Awake records
 * each renderer and its material at the same index in two lists, and RestoreMaterials relies on
 * that pairing.
 */
#include "game/enemies/Blink.h"

#include "engine/render/Materials.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/World.h"

namespace petri {

void Blink::Awake() {
    _renderers.clear();
    _materials.clear();
    for (Renderable* renderer : gameObject().GetComponentsInChildren<Renderable>(true)) {
        _renderers.emplace_back(renderer);
        _materials.push_back(renderer->sharedMaterial());
    }
    // The flash material stays on until RestoreMaterials next runs, from OnEnable or at the end of
    // Flash.
    ShowFlash();
}

// An object switched off in mid-flash gets its own materials back when it is enabled again.
void Blink::OnEnable() { RestoreMaterials(); }

void Blink::StartBlink() {
    if (!gameObject().ActiveInHierarchy()) return;
    StartRoutine(Flash());
}

void Blink::UseParticle(Color color) {
    if (!_blinkEffectPrefab) return;
    GameObject& burst = _blinkEffectPrefab.Instantiate();
    burst.transform().SetPositionAndRotation(transform().Position(), Quat::Identity());
    for (ParticleSystem* particles : burst.GetComponentsInChildren<ParticleSystem>(true)) particles->startColor = color;
}

Routine Blink::Flash() {
    ShowFlash();
    co_await WaitForSeconds(kFlashSeconds);
    RestoreMaterials();
}

void Blink::ShowFlash() {
    auto& materials = World::Instance().Service<Materials>();
    const std::shared_ptr<Material> flash = _blinkMaterial.empty() ? materials.Default() : materials.Get(_blinkMaterial);
    for (const Ref<Renderable>& renderer : _renderers)
        if (renderer) renderer->SetSharedMaterial(flash);
}

void Blink::RestoreMaterials() {
    // A lost renderer is skipped but keeps its slot, so the remaining indices still match their
    // materials.
    for (std::size_t i = 0; i < _renderers.size(); ++i)
        if (_renderers[i]) _renderers[i]->SetSharedMaterial(_materials[i]);
}

}  // namespace petri

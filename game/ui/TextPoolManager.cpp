/*
 * Keeps a list of floating texts and reuses those whose object is inactive. Start fetches the main
 * camera and fills the pool; ShowText takes the first idle entry, or has CreateText append one,
 * and sets its text and camera before starting the move. Start has to run first, since ShowText
 * hands on the camera stored there.
 */
#include "game/ui/TextPoolManager.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace petri {

void TextPoolManager::Start() {
    _camera = Camera::Main();
    // Stops at the first failure, so a missing template logs one error here instead of _count of
    // them.
    for (int i = 0; i < _count; ++i)
        if (!CreateText()) return;
}

void TextPoolManager::ShowText(const std::string& text, Vec3 position) {
    FloatingText* free = nullptr;
    for (const Ref<FloatingText>& pooled : _texts) {
        if (pooled && !pooled->gameObject().ActiveSelf()) {
            free = pooled.Get();
            break;
        }
    }
    if (!free) free = CreateText();
    if (!free) return;
    if (free->text) free->text->SetText(text);
    free->SetCamera(_camera.Get());
    free->Move(position);
}

FloatingText* TextPoolManager::CreateText() {
    if (!_textPrefab || !_textPrefab.Root().GetComponent<FloatingText>()) {
        Log::Error("The text pool \"{}\" has no floating text template; no text is shown.", gameObject().Name());
        return nullptr;
    }
    // Inactive before the batch ends, so a pooled text wakes only when it is first shown.
    World::BuildBatch batch(World::Instance());
    GameObject& copy = _textPrefab.Instantiate(&transform());
    copy.SetActive(false);
    auto* text = copy.GetComponent<FloatingText>();
    _texts.emplace_back(text);
    return text;
}

}  // namespace petri

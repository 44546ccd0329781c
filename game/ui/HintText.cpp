/*
 * Holds the level's gameplay timescale off while the hint is open, and lets it go when the
 * joystick is pressed or Close is called. A record already past wave 0 skips the hint.
 */
#include "game/ui/HintText.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/data/GameData.h"
#include "game/data/LocalStorage.h"
#include "game/level/SceneController.h"

namespace petri {
namespace {

void AllowMovement(bool allowed) {
    if (SceneController* level = SceneController::Instance()) level->ChangeGameplayTimescale(allowed);
}

}  // namespace

void HintText::Start() {
    const auto& record = LocalStorage::GameData();
    if (record && record->CurrentWave != 0) {
        // Listeners of onClose hear it even though onOpen never fired, so whatever waits for the
        // hint to end still goes ahead.
        onClose.Invoke();
        gameObject().SetActive(false);
        Destroy(*this);
        return;
    }
    if (joystick) {
        joystick->onPointerDown.Add(this, &HintText::Close);
        _subscribed = true;
    }
    onOpen.Invoke();
    AllowMovement(false);
}

void HintText::Close() {
    if (_subscribed && joystick) joystick->onPointerDown.Remove(this, &HintText::Close);
    // Cleared so that OnDestroy does not remove the handler a second time.
    _subscribed = false;
    AllowMovement(true);
    onClose.Invoke();
    gameObject().SetActive(false);
}

void HintText::OnDestroy() {
    if (_subscribed && joystick) joystick->onPointerDown.Remove(this, &HintText::Close);
}

}  // namespace petri

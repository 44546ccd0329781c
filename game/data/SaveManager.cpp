/*
 * Ties the live progress record to the save file. Awake loads it and subscribes to the pause
 * event, Start subscribes to the state controller's events, and all of these lead to the same
 * Save. OnDestroy writes a last time and then removes the subscriptions, so an event added in
 * Awake or Start needs its Remove there.
 */
#include "game/data/SaveManager.h"

#include "engine/scene/World.h"
#include "game/core/StateController.h"
#include "game/data/LocalStorage.h"
#include "game/data/Storage.h"

namespace petri {

void SaveManager::Awake() {
    // Before anything reads the record: the menu reads it on its first frame.
    Load();
    World::Instance().applicationPause.Add(this, &SaveManager::OnApplicationPause);
}

void SaveManager::Start() {
    auto& states = StateController::Instance();
    states.onLose.Add(this, &SaveManager::Save);
    states.onWin.Add(this, &SaveManager::Save);
    states.onStartWave.Add(this, &SaveManager::Save);
    states.onWaveComplete.Add(this, &SaveManager::Save);
}

void SaveManager::OnDestroy() {
    Save();
    World::Instance().applicationPause.Remove(this, &SaveManager::OnApplicationPause);
    auto& states = StateController::Instance();
    states.onLose.Remove(this, &SaveManager::Save);
    states.onWin.Remove(this, &SaveManager::Save);
    states.onStartWave.Remove(this, &SaveManager::Save);
    states.onWaveComplete.Remove(this, &SaveManager::Save);
}

void SaveManager::Load() {
    LocalStorage::EnsureLoaded();
}

void SaveManager::Save() {
    // Without a live record nothing is written, so an existing save file stays as it is.
    if (const auto& data = LocalStorage::GameData()) Storage::Save(*data);
}

void SaveManager::OnApplicationPause(bool) { Save(); }

}  // namespace petri

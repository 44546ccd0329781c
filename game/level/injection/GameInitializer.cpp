#include "game/level/injection/GameInitializer.h"

#include "engine/scene/World.h"

namespace petri {

GameInitializer* GameInitializer::_instance = nullptr;

void GameInitializer::Start() {
    World::Instance().DontDestroyOnLoad(gameObject());
    _instance = this;
}

void GameInitializer::OnDestroy() {
    // The world ends with the application; the next world starts with none.
    if (_instance == this) _instance = nullptr;
}

}  // namespace petri

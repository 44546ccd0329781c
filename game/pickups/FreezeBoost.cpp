#include "game/pickups/FreezeBoost.h"

#include <vector>

#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyPoolManager.h"
#include "game/level/SceneController.h"

namespace petri {

void FreezeBoost::Action(Wagon&) {
    const SceneController* level = SceneController::Instance();
    if (level && level->PoolManager()) {
        // A copy: the living list is the level's own and may change while germs react.
        const std::vector<Enemy*> living = level->PoolManager()->LivingEnemies();
        for (Enemy* enemy : living) enemy->Freeze(duration, FrozenOutlineColor);
    }
    Deactivate();
}

}  // namespace petri

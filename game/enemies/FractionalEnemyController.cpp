/*
 * Splits one pooled enemy into a chain of separately living parts and tracks them until the last
 * dies. Activate links the parts, then enlists and activates them one by one. A dying part calls
 * SpawnWorms and then UpdateParts, which trims _livingParts and finally sends the controller
 * itself back to the pool.
 */
#include "game/enemies/FractionalEnemyController.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "game/enemies/EnemyPoolManager.h"
#include "game/enemies/LevelManager.h"
#include "game/enemies/PartEnemy.h"

namespace petri {

void FractionalEnemyController::Activate() {
    gameObject().SetActive(true);
    EnemyPoolManager* pool = PoolManager();
    if (!pool) return;
    // The worms are counted now because SpawnWorms pools them as not summoned: 4 parts with 3
    // worms each add 4 * (3 + 1) = 16.
    if (auto* level = World::Instance().FindObjectOfType<LevelManager>())
        level->AddEnemies(static_cast<int>(_enemyParts.size()) * (spawnWormsCount + 1));
    pool->RemoveSilently(*this);
    Transform& partsHolder = pool->transform().Parent() ? *pool->transform().Parent() : pool->transform();
    _livingParts.clear();
    // Linked from the last part forward, so the leader's chain reaches the end in its first life too.
    for (std::size_t i = _enemyParts.size(); i-- > 0;) {
        PartEnemy* head = i > 0 ? _enemyParts[i - 1].Get() : nullptr;
        PartEnemy* tail = i + 1 < _enemyParts.size() ? _enemyParts[i + 1].Get() : nullptr;
        _enemyParts[i]->InitPart(*this, head, tail, _betweenDistance);
    }
    for (const Ref<PartEnemy>& ref : _enemyParts) {
        PartEnemy& part = *ref;
        part.SetTarget(Target());
        part.Init(Type(), *pool, partsHolder);
        pool->Enlist(part);
        part.Activate();
        _livingParts.push_back(&part);
    }
}

void FractionalEnemyController::UpdateParts() {
    EnemyPoolManager* pool = PoolManager();
    if (!pool) return;
    // Size is tested before any removal, so a size of one means the caller is the last part,
    // already dead.
    if (_livingParts.size() == 1) {
        // The controller's report stands for the last part, which leaves play unreported.
        pool->Unlist(*_livingParts.front());
        _livingParts.clear();
        transform().SetParent(PoolTransform(), true);
        pool->ReturnToPool(*this, Type());
        Deactivate();
        return;
    }
    // The index stays put after an erase, since the next part slides into the freed place.
    for (std::size_t i = 0; i < _livingParts.size();) {
        PartEnemy* part = _livingParts[i];
        if (part->gameObject().ActiveSelf()) {
            ++i;
            continue;
        }
        pool->RemoveSilently(*part);
        _livingParts.erase(_livingParts.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void FractionalEnemyController::SpawnWorms(Vec3 position) {
    EnemyPoolManager* pool = PoolManager();
    if (!pool) return;
    for (int i = 0; i < spawnWormsCount; ++i) pool->PoolEnemy(spawnType, position, spawnTime, false);
}

}  // namespace petri

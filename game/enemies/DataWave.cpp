/*
 * Rejects a wave with no spawns or with no enemies in them, stopping at the first problem.
 */
#include "game/enemies/DataWave.h"

namespace petri {

std::vector<FieldProblem> DataWave::Validate() const {
    if (DataSpawns.empty()) return {{"DataSpawns", "the list is empty; a wave needs at least one spawn"}};
    // Wider than the int counts, so that adding up large ones does not overflow.
    long long released = 0;
    for (const DataSpawn& spawn : DataSpawns)
        for (const DataEnemy& enemy : spawn.DataEnemies) released += enemy.Count;
    if (released < 1) return {{"DataSpawns", "no spawn releases an enemy; the wave could never be completed"}};
    return {};
}

}  // namespace petri

/*
 * Checks a spawn's three waits and reports every bad one, so several problems can come back at
 * once.
 */
#include "game/enemies/DataSpawn.h"

#include <cmath>

namespace petri {

std::vector<FieldProblem> DataSpawn::Validate() const {
    std::vector<FieldProblem> problems;
    const std::pair<const char*, float> waits[] = {
        {"Delay", Delay}, {"EnemySpawnDelay", EnemySpawnDelay}, {"SpawnFrequency", SpawnFrequency}};
    // NaN is not below 0 by comparison, so the finite test is what catches it.
    for (const auto& [field, seconds] : waits)
        if (!std::isfinite(seconds) || seconds < 0) problems.push_back(OutOfRange(field, seconds, "a wait in seconds is finite and 0 or more"));
    return problems;
}

}  // namespace petri

#pragma once
#include <vector>

#include "game/core/WagonType.h"

namespace petri {

class SceneController;
class World;

// The shipped level scene started headless for a benchmark: the content loaded, a progress record
// with the given level, wave and train, the scene loaded and its first frame run, the train
// invulnerable. Null, with the benchmark skipped, when the content does not load.
SceneController* StartLevel(World& world, int level, int wave, const std::vector<WagonType>& wagons);
// Leaves no record behind for the next benchmark.
void EndLevel();

}  // namespace petri

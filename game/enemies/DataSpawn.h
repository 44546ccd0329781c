#pragma once
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Vec3.h"
#include "game/core/SpawnPositionType.h"
#include "game/enemies/DataEnemy.h"

namespace petri {

// One spawn of a wave: when it begins, where, and the enemies it releases one by one.
struct DataSpawn {
    // Seconds of wave clock from the wave start.
    float Delay = 0;
    // Seconds from the spawn's start to its first enemy; the portal grows over the first half.
    float EnemySpawnDelay = 0;
    // Seconds between consecutive enemies, and each one's scale-in time (at most a second).
    float SpawnFrequency = 0;
    SpawnPositionType PositionType = SpawnPositionType::Locomotive;
    // Compass degrees from +z toward +x, around the train's head.
    float Angle = 0;
    float Radius = 0;
    Vec3 SpawnAbsolutePosition = Vec3::Zero();
    std::vector<DataEnemy> DataEnemies;
    Template PortalPrefab;

    template <class V>
    void Fields(V& v) {
        v("Delay", Delay);
        v("EnemySpawnDelay", EnemySpawnDelay);
        v("SpawnFrequency", SpawnFrequency);
        v("PositionType", PositionType);
        v("Angle", Angle);
        v("Radius", Radius);
        v("SpawnAbsolutePosition", SpawnAbsolutePosition);
        v("DataEnemies", DataEnemies);
        v("PortalPrefab", PortalPrefab);
    }

    // Times are waits, so none is negative.
    std::vector<FieldProblem> Validate() const;
};

}  // namespace petri

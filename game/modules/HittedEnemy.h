#pragma once
#include <algorithm>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/enemies/EnemyDamageable.h"

namespace petri {

// An enemy a melee module has just hit, and the seconds before it may hit that enemy again.
struct HittedEnemy {
    HittedEnemy(EnemyDamageable& hit, float seconds) : enemy(&hit), cooldown(seconds) {}

    Ref<EnemyDamageable> enemy;
    float cooldown;

    static bool IsCooling(const std::vector<HittedEnemy>& entries, const EnemyDamageable& hit) {
        return std::any_of(entries.begin(), entries.end(),
                           [&hit](const HittedEnemy& entry) { return entry.enemy.Get() == &hit; });
    }

    // One physics step: entries whose time is up, or whose enemy is gone, leave the list.
    static void Cool(std::vector<HittedEnemy>& entries, float step) {
        for (HittedEnemy& entry : entries) entry.cooldown -= step;
        std::erase_if(entries, [](const HittedEnemy& entry) { return entry.cooldown <= 0.0f || !entry.enemy; });
    }
};

}  // namespace petri

#pragma once
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Ref.h"

namespace petri {

// Plays flash num of a gun's muzzles; a missing one stays dark.
inline void PlayMuzzleFlash(const std::vector<Ref<ParticleSystem>>& muzzles, int num) {
    if (num < 0 || num >= static_cast<int>(muzzles.size())) return;
    if (ParticleSystem* muzzle = muzzles[static_cast<std::size_t>(num)].Get()) muzzle->Play();
}

}  // namespace petri

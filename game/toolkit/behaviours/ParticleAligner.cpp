/*
 * Each frame copies the object's yaw, turned from degrees into radians (90 becomes about 1.57),
 * into the particle system's start rotation.
 */
#include "game/toolkit/behaviours/ParticleAligner.h"

#include "engine/core/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace petri {

void ParticleAligner::Start() { _particleSystem = GetComponent<ParticleSystem>(); }

void ParticleAligner::Update() {
    if (_particleSystem) _particleSystem->startRotation = transform().EulerAngles().y * Mathf::Deg2Rad;
}

}  // namespace petri

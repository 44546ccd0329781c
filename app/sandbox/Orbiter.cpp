/*
 * Works out the place on the circle from the clock each frame instead of adding up steps, so
 * uneven frames cause no drift.
 */
#include "app/sandbox/Orbiter.h"

#include <cmath>

#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace petri {

void Orbiter::Update() {
    const float angle = (phaseDegrees + degreesPerSecond * Time::Seconds()) * Mathf::Deg2Rad;
    const Vec3 offset{std::cos(angle), 0, std::sin(angle)};
    // The tangent of the circle, flipped for a negative speed so the object still faces forward.
    const Vec3 along = Vec3{-std::sin(angle), 0, std::cos(angle)} * Mathf::Sign(degreesPerSecond);
    const float height = transform().Position().y;
    // centre.y cancels out, which leaves the object at its present height.
    transform().SetPosition(centre + offset * radius + Vec3{0, height - centre.y, 0});
    transform().SetRotation(Quat::LookRotation(along));
}

}  // namespace petri

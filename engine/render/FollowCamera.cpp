/*
 * Eases a camera object toward its follow and look targets, and lists it in the render registry
 * while it is enabled. UpdateState moves first, so the aim is taken from the new position.
 */
#include "engine/render/FollowCamera.h"

#include <cmath>

#include "engine/render/RenderRegistry.h"

namespace petri {
namespace {

// The share of the remaining way to cover in dt so that `damping` seconds cover 99% of it.
float DampFraction(float damping, float dt) {
    if (damping <= 1e-4f) return 1;
    // With dt equal to damping this is 1 - e^-4.605, about 0.99. Two half steps leave the same
    // remainder as one whole step, so the frame rate does not change the motion.
    return 1 - std::exp(-4.605f * dt / damping);
}

}  // namespace

void FollowCamera::UpdateState(float deltaTime, bool snap) {
    Vec3 position = transform().Position();
    if (Follow) {
        const Vec3 delta = Follow->Position() + followOffset - position;
        if (snap) position += delta;
        else
            position += Vec3{delta.x * DampFraction(damping.x, deltaTime), delta.y * DampFraction(damping.y, deltaTime),
                             delta.z * DampFraction(damping.z, deltaTime)};
        transform().SetPosition(position);
    }
    if (LookAt) {
        const Vec3 direction = LookAt->Position() - position;
        // A target at the camera's own position gives no direction, so the rotation stays.
        if (direction.SqrMagnitude() < 1e-8f) return;
        const Quat wanted = Quat::LookRotation(direction);
        transform().SetRotation(snap ? wanted : Quat::Slerp(transform().Rotation(), wanted, DampFraction(lookAtDamping, deltaTime)));
    }
}

void FollowCamera::OnEnable() { RenderRegistry::Current().Add(*this); }

void FollowCamera::OnDisable() { RenderRegistry::Current().Remove(*this); }

}  // namespace petri

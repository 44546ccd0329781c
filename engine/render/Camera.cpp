/*
 * Converts points between the world, the viewport and the screen, and finds the main camera among
 * those registered. The screen conversions scale the viewport ones by the pixel size of the target
 * texture or the screen. Enabling and disabling a camera adds it to and removes it from the
 * registry that Main searches.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/render/RenderRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Screen.h"

namespace petri {

Camera* Camera::Main() {
    Camera* fallback = nullptr;
    for (Camera* camera : RenderRegistry::Current().List<Camera>()) {
        // The tag wins even for a camera that draws to a texture; only the fallback must draw to
        // the screen. With neither, the result is null.
        if (camera->gameObject().CompareTag("MainCamera")) return camera;
        if (!fallback && !camera->targetTexture) fallback = camera;
    }
    return fallback;
}

int Camera::PixelWidth() const { return targetTexture ? targetTexture->Width() : Screen::Width(); }

int Camera::PixelHeight() const { return targetTexture ? targetTexture->Height() : Screen::Height(); }

// Half the height seen at distance 1: about 0.577 for 60 degrees.
float Camera::TanHalfFov() const { return std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f); }

Matrix4x4 Camera::WorldToCameraMatrix() const { return Matrix4x4::View(transform().Position(), transform().Rotation()); }

Matrix4x4 Camera::ProjectionMatrix() const {
    return Matrix4x4::Perspective(fieldOfView, Aspect(), nearClipPlane, farClipPlane);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 local = transform().Rotation().Inverse() * (world - transform().Position());
    const float tan = TanHalfFov();
    // A point in the camera's plane has no image; keep it finite and far off screen.
    const float z = Mathf::Abs(local.z) > 1e-6f ? local.z : 1e-6f;
    // With a 90 degree view the tangent is 1, so a point 5 up and 10 ahead gets y = 0.5 + 0.5 * 5
    // / 10 = 0.75. The z returned is the true distance, negative behind the camera.
    return {0.5f + 0.5f * local.x / (z * tan * Aspect()), 0.5f + 0.5f * local.y / (z * tan), local.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 v = WorldToViewportPoint(world);
    return {v.x * static_cast<float>(PixelWidth()), v.y * static_cast<float>(PixelHeight()), v.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    const float tan = TanHalfFov();
    // Undoes WorldToViewportPoint: y = 0.75 at z = 10 gives (1.5 - 1) * 1 * 10 = 5 up. At z = 0
    // every point falls on the camera itself.
    const Vec3 local{(viewport.x * 2 - 1) * tan * Aspect() * viewport.z, (viewport.y * 2 - 1) * tan * viewport.z, viewport.z};
    return transform().Position() + transform().Rotation() * local;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ViewportToWorldPoint(
        {screen.x / static_cast<float>(PixelWidth()), screen.y / static_cast<float>(PixelHeight()), screen.z});
}

Ray Camera::ViewportPointToRay(Vec2 viewport) const {
    // The near plane must lie away from the camera, because the direction comes from the
    // difference between the two positions.
    const Vec3 onNear = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    return {onNear, (onNear - transform().Position()).Normalized()};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    return ViewportPointToRay({screen.x / static_cast<float>(PixelWidth()), screen.y / static_cast<float>(PixelHeight())});
}

void Camera::OnEnable() { RenderRegistry::Current().Add(*this); }

void Camera::OnDisable() { RenderRegistry::Current().Remove(*this); }

}  // namespace petri

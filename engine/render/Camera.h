#pragma once
#include <memory>

#include "engine/assets/FieldComponent.h"
#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"
#include "engine/render/Matrix4x4.h"
#include "engine/render/Palette.h"
#include "engine/render/Ray.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"

namespace petri {

// A perspective camera looking along its object's forward. Screen points are pixels from the lower
// left of what it draws into (the screen, or its target texture); viewport points are the same in
// 0..1; the z of both is the distance in front of the camera, in world units.
class Camera : public FieldComponent<Camera> {
public:
    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    Color backgroundColor = Palette::Background;
    // Cameras draw in increasing depth; those with a target texture before the screen.
    float depth = 0;
    // Layers it draws: bit n for layer n.
    int cullingMask = ~0;
    std::shared_ptr<RenderTexture> targetTexture;

    // The enabled camera tagged "MainCamera", else the first enabled one that draws to the screen.
    static Camera* Main();

    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const { return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight()); }

    Matrix4x4 WorldToCameraMatrix() const;
    Matrix4x4 ProjectionMatrix() const;

    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    // From the near plane through the point.
    Ray ViewportPointToRay(Vec2 viewport) const;
    Ray ScreenPointToRay(Vec2 screen) const;

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("fieldOfView", fieldOfView);
        v("nearClipPlane", nearClipPlane);
        v("farClipPlane", farClipPlane);
        v("backgroundColor", backgroundColor);
        v("depth", depth);
        v("cullingMask", cullingMask);
    }

private:
    float TanHalfFov() const;
};

}  // namespace petri

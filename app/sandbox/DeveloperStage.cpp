/*
 * Builds the shared set pieces of developer scenes as new objects in the world. Each call creates
 * its objects again, so a scene calls each function once.
 */
#include "app/sandbox/DeveloperStage.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "game/enemies/ArenaBorders.h"

namespace petri {

void AddSunAndCamera(Vec3 cameraPosition, float cameraPitch) {
    GameObject& sun = GameObject::Create("Sun");
    sun.transform().SetRotation(Quat::Euler(55, 35, 0));
    sun.AddComponent<Light>();

    GameObject& camera = GameObject::Create("Main Camera");
    camera.SetTag("MainCamera");
    camera.transform().SetPosition(cameraPosition);
    // Only the pitch is set, so the camera looks along +z, tilted by that many degrees.
    camera.transform().SetRotation(Quat::Euler(cameraPitch, 0, 0));
    camera.AddComponent<Camera>().fieldOfView = 50;
}

ArenaBorders& AddArenaBorders(float halfWidth, float halfLength) {
    Transform& upperLeft = GameObject::Create("UpperLeft").transform();
    Transform& lowerRight = GameObject::Create("LowerRight").transform();
    // Half sizes of 8 and 8 give corners (-8, 0, 8) and (8, 0, -8), an arena 16 by 16 centred on
    // the origin.
    upperLeft.SetPosition({-halfWidth, 0, halfLength});
    lowerRight.SetPosition({halfWidth, 0, -halfLength});
    return GameObject::Create("Arena").AddComponent<ArenaBorders>(upperLeft, lowerRight);
}

}  // namespace petri

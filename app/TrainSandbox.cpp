/*
 * Builds a small playable scene in code and wires its parts together by pointer. The order follows
 * what each part needs: templates before the train, arena and joystick before the train that uses
 * them, and the train before the camera that follows it. Nothing here moves anything; the director
 * created last steps the train and the camera rig.
 */
#include "app/TrainSandbox.h"

#include "app/TrainSandboxDirector.h"
#include "engine/assets/Content.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRig.h"
#include "engine/render/FloorRenderer.h"
#include "engine/render/FollowCamera.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/GameContent.h"
#include "game/enemies/ArenaBorders.h"
#include "game/train/TrainController.h"
#include "game/train/TrainJoystick.h"

namespace petri {
namespace {

// Half sizes around the origin: the arena runs from -9 to 9 in x and from -15 to 15 in z. Floor,
// corners, walls and the train's start are all derived from these.
constexpr float kHalfWidth = 9;
constexpr float kHalfDepth = 15;
constexpr int kWagons = 4;

// The game's content, unless it is loaded already: the train's templates name health bars, bullets
// and effects of other files.
bool LoadTrainTemplates() {
    Content& content = Content::Instance();
    // A run started through the application has loaded the content by now; loading here serves
    // callers that have not.
    if (content.IsLoaded()) return true;
    RegisterGameContent();
    const LoadResult result = content.LoadEmbedded();
    if (!result.Ok()) Log::Error("The train sandbox cannot load its templates:\n{}", result.ToString());
    return result.Ok();
}

ArenaBorders& BuildArena() {
    GameObject& dish = GameObject::Create("Dish");
    // 19.5 by 31.5, which reaches 0.75 past the arena on each side, so the floor continues under
    // the walls.
    dish.AddComponent<FloorRenderer>().size = {2 * kHalfWidth + 1.5f, 2 * kHalfDepth + 1.5f};
    GameObject& sun = GameObject::Create("Sun");
    sun.transform().SetRotation(Quat::Euler(55, 35, 0));
    sun.AddComponent<Light>();

    auto& upperLeft = GameObject::Create("UpperLeft", &dish.transform()).transform();
    // Upper means positive z: the two corners are (-9, 0, 15) and (9, 0, -15).
    upperLeft.SetPosition({-kHalfWidth, 0, kHalfDepth});
    auto& lowerRight = GameObject::Create("LowerRight", &dish.transform()).transform();
    lowerRight.SetPosition({kHalfWidth, 0, -kHalfDepth});
    // Solid walls just outside the rectangle: the locomotive bounces off them.
    const struct {
        Vec3 centre, size;
    } walls[] = {
        {{-kHalfWidth - 0.5f, 0.5f, 0}, {1, 2, 2 * kHalfDepth + 2}},
        {{kHalfWidth + 0.5f, 0.5f, 0}, {1, 2, 2 * kHalfDepth + 2}},
        {{0, 0.5f, kHalfDepth + 0.5f}, {2 * kHalfWidth + 2, 2, 1}},
        {{0, 0.5f, -kHalfDepth - 0.5f}, {2 * kHalfWidth + 2, 2, 1}},
    };
    // Each wall is 1 thick with its centre half a unit outside, so its inner face lies exactly on
    // the edge: the left one spans x from -10 to -9. The extra 2 in length closes the corners, as
    // the side walls run from z -16 to 16.
    for (const auto& w : walls) {
        GameObject& wall = GameObject::Create("Wall", &dish.transform());
        wall.SetLayer(12);
        wall.transform().SetPosition(w.centre);
        wall.AddComponent<BoxCollider>().size = w.size;
    }
    return dish.AddComponent<ArenaBorders>(upperLeft, lowerRight);
}

RectTransform& Rect(const char* name, Transform& parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 size) {
    // The cast holds because the object is created with a RectTransform as its transform.
    auto& rect = static_cast<RectTransform&>(GameObject::CreateWith<RectTransform>(name, &parent).transform());
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetSizeDelta(size);
    return rect;
}

Image& Round(RectTransform& rect, Color color, float radius) {
    Image& image = rect.gameObject().AddComponent<Image>();
    image.SetColor(color);
    image.SetCornerRadius(radius);
    // Off so that the ring and the knob do not take touches meant for the area beneath them. The
    // area itself, drawn fully clear, has it switched back on by its builder.
    image.SetRaycastTarget(false);
    return image;
}

// The whole screen is the stick's area; its ring rests at the bottom centre.
TrainJoystick& BuildJoystick() {
    Canvas& canvas = GameObject::CreateWith<RectTransform>("Canvas").AddComponent<Canvas>();
    canvas.SetMatchWidthOrHeight(0.5f);
    RectTransform& area = Rect("Joystick", canvas.transform(), {0, 0}, {1, 1}, {0, 0});
    Round(area, Color::Clear(), 0).SetRaycastTarget(true);
    RectTransform& ring = Rect("Ring", area, {0, 0}, {0, 0}, {260, 260});
    // A radius of half the side makes the square a circle: 130 for 260 here, 55 for 110 on the
    // knob.
    Round(ring, Color::White().WithAlpha(0.25f), 130);
    RectTransform& knob = Rect("Knob", ring, {0.5f, 0.5f}, {0.5f, 0.5f}, {110, 110});
    Round(knob, Color::White().WithAlpha(0.8f), 55);
    TrainJoystick& joystick = area.gameObject().AddComponent<TrainJoystick>();
    joystick.SetParts(&ring, &knob);
    joystick.SetDeadZone(0.1f);
    return joystick;
}

TrainController& BuildTrain(ArenaBorders& arena, TrainJoystick& joystick) {
    TrainController& train = GameObject::Create("Train").AddComponent<TrainController>();
    train.AddBorders(arena);
    train.joystick = &joystick;
    // Halfway between the centre and the lower edge, at z -7.5.
    const Vec3 start{0, 0, -kHalfDepth / 2};
    GameObject& head = Content::Instance().FindTemplate("Locomotive_Ram").Instantiate();
    head.transform().SetPosition(start);
    // The template has to carry a Locomotive, as the lookup's result is dereferenced directly. The
    // wagon template needs a Wagon in the same way.
    train.AddWagon(*head.GetComponent<Locomotive>(), -1);
    train.Init();
    const Template body = Content::Instance().FindTemplate("Wagon_Body");
    for (int i = 0; i < kWagons; ++i) {
        GameObject& wagon = body.Instantiate();
        // All wagons begin at the locomotive's own point; no spacing is set here.
        wagon.transform().SetPosition(start);
        train.AddWagon(*wagon.GetComponent<Wagon>(), -1);
    }
    return train;
}

CameraRig& BuildCamera(Transform& target) {
    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.AddComponent<Camera>().fieldOfView = 50;
    // The rig sits with the camera while the follow settings live on an object of their own. The
    // rig is returned because the director has to update it by hand.
    CameraRig& rig = cameraObject.AddComponent<CameraRig>();
    FollowCamera& follow = GameObject::Create("FollowCamera").AddComponent<FollowCamera>();
    follow.Follow = &target;
    follow.LookAt = &target;
    follow.followOffset = {0, 15, -9};
    return rig;
}

}  // namespace

void BuildTrainSandboxScene() {
    // A failed load leaves the scene empty, with the reason in the log.
    if (!LoadTrainTemplates()) return;
    ArenaBorders& arena = BuildArena();
    TrainController& train = BuildTrain(arena, BuildJoystick());
    TrainSandboxDirector& director = GameObject::Create("TrainSandbox").AddComponent<TrainSandboxDirector>();
    director.train = &train;
    director.rig = &BuildCamera(*train.FirstWagonTransform());
}

}  // namespace petri

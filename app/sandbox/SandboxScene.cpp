/*
 * Assembles a scene from primitives, a light, cameras and an interface, and hands the moving parts
 * to one director. BuildSandboxScene creates the director first, because the helpers that build
 * the train, the germs and the interface store references in it for its updates. The train comes
 * before the chase camera, which hangs under the locomotive, and the chase camera's texture comes
 * before the interface, which shows it in a frame. Shapes share one helper that gives each its own
 * material, while the interface is put together from small helpers for rectangles, panels and
 * labels.
 */
#include "app/sandbox/SandboxScene.h"

#include "app/sandbox/Orbiter.h"
#include "app/sandbox/SandboxDirector.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraImpulse.h"
#include "engine/render/CameraRig.h"
#include "engine/render/FloorRenderer.h"
#include "engine/render/FollowCamera.h"
#include "engine/render/Light.h"
#include "engine/render/Materials.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/Palette.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace petri {
namespace {

constexpr float kTrainRadius = 4.5f;
constexpr float kTrainSpeed = 45;  // degrees per second

// Makes a new material on each call, so a change to one object's material leaves the other shapes
// as they are.
std::shared_ptr<Material> Mat(Color color, Color emission = Color::Black()) {
    return std::make_shared<Material>("Sandbox", color, emission);
}

GameObject& Shape(const std::string& name, PrimitiveType type, Color color, Vec3 position, Vec3 scale, Transform* parent = nullptr) {
    GameObject& object = GameObject::Create(name, parent);
    object.transform().SetLocalPosition(position);
    object.transform().SetLocalScale(scale);
    object.AddComponent<MeshRenderer>(type, Mat(color));
    return object;
}

// A wagon: a white body on dark wheels with its module's colour on top.
GameObject& Wagon(const std::string& name, Color accent, float phase) {
    GameObject& wagon = GameObject::Create(name);
    wagon.transform().SetPosition({0, 0.45f, 0});
    wagon.AddComponent<Orbiter>(Vec3::Zero(), kTrainRadius, kTrainSpeed, phase);
    // The parts hang under an unscaled parent, so their sizes are plain units and they ride along
    // as the Orbiter moves the wagon.
    Shape("Body", PrimitiveType::Box, Palette::Wagon, {0, 0.1f, 0}, {0.9f, 0.55f, 1.3f}, &wagon.transform());
    Shape("Chassis", PrimitiveType::Box, Palette::WagonTrim, {0, -0.25f, 0}, {0.8f, 0.2f, 1.2f}, &wagon.transform());
    Shape("Module", PrimitiveType::Cylinder, accent, {0, 0.5f, 0}, {0.5f, 0.12f, 0.5f}, &wagon.transform());
    Shape("Barrel", PrimitiveType::Capsule, accent, {0, 0.6f, 0.3f}, {0.16f, 0.3f, 0.16f}, &wagon.transform())
        .transform()
        .SetLocalRotation(Quat::Euler(90, 0, 0));
    return wagon;
}

// Builds the locomotive and three wagons as separate objects that share one circle and one speed,
// so the gaps between them hold without any coupling. It leaves the camera impulse and the
// shield's material in the director and returns the locomotive for the chase camera to hang on.
GameObject& BuildTrain(SandboxDirector& director) {
    GameObject& locomotive = GameObject::Create("Locomotive");
    locomotive.transform().SetPosition({0, 0.5f, 0});
    locomotive.AddComponent<Orbiter>(Vec3::Zero(), kTrainRadius, kTrainSpeed, 0);
    Shape("Body", PrimitiveType::Box, Palette::Ram.base, {0, 0.05f, -0.1f}, {1.0f, 0.7f, 1.4f}, &locomotive.transform());
    Shape("Cab", PrimitiveType::Box, Palette::Ram.dark, {0, 0.55f, -0.35f}, {0.8f, 0.45f, 0.6f}, &locomotive.transform());
    Shape("Ram", PrimitiveType::Cone, Palette::Gatling.light, {0, 0, 0.85f}, {0.7f, 0.5f, 0.7f}, &locomotive.transform())
        .transform()
        .SetLocalRotation(Quat::Euler(90, 0, 0));
    Shape("Chimney", PrimitiveType::Cylinder, Palette::WagonTrim, {0, 0.6f, 0.3f}, {0.25f, 0.2f, 0.25f}, &locomotive.transform());
    TrailRenderer& trail = locomotive.AddComponent<TrailRenderer>();
    trail.time = 1.2f;
    trail.startWidth = 0.9f;
    trail.endWidth = 0.1f;
    trail.startColor = Palette::Shield.WithAlpha(0.75f);
    trail.endColor = Palette::Shield.WithAlpha(0);
    director.impulse = &locomotive.AddComponent<CameraImpulse>();

    const Color accents[] = {Palette::Turret, Palette::Freezer, Palette::Healer};
    for (int i = 0; i < 3; ++i) {
        // Phases of -24, -48 and -72 degrees. On a radius of 4.5 a step of 24 degrees is an arc of
        // about 1.9 units, which leaves some 0.6 between bodies 1.3 long.
        GameObject& wagon = Wagon("Wagon" + std::to_string(i + 1), accents[i], -24.0f * static_cast<float>(i + 1));
        if (i == 1) {
            // A shield bubble: see-through, glowing at its rim.
            auto glass = Mat(Palette::Shield.WithAlpha(0.18f));
            // The white material that Shape makes is replaced at once, since the glass one has to
            // be at hand to share with the director.
            GameObject& bubble = Shape("Shield", PrimitiveType::Sphere, Color::White(), {0, 0.2f, 0}, Vec3::One() * 1.9f, &wagon.transform());
            bubble.GetComponent<MeshRenderer>()->SetMaterial(glass);
            bubble.GetComponent<MeshRenderer>()->castShadows = false;
            // Bubble and director hold the same material, so the rim power set in the director's
            // Update shows on the bubble.
            director.shield = glass;
        }
    }
    return locomotive;
}

void BuildGerms(SandboxDirector& director) {
    struct Germ {
        PrimitiveType type;
        const ColorFamily* family;
        Vec3 position;
        Vec3 scale;
    };
    const Germ germs[] = {
        {PrimitiveType::Sphere, &Palette::Kokka, {-3.5f, 0.5f, -7}, Vec3::One()},
        {PrimitiveType::Sphere, &Palette::Kokka, {-2.4f, 0.35f, -8.2f}, Vec3::One() * 0.7f},
        {PrimitiveType::Capsule, &Palette::Infusoria, {3, 0.45f, -7.5f}, {0.8f, 0.5f, 0.8f}},
        {PrimitiveType::Sphere, &Palette::Summoner, {0, 0.9f, -9.5f}, Vec3::One() * 1.8f},
    };
    for (const Germ& g : germs) {
        GameObject& germ = Shape("Germ", g.type, g.family->base, g.position, g.scale);
        if (g.type == PrimitiveType::Capsule) germ.transform().SetRotation(Quat::Euler(0, 30, 90));
    }
    // Stands apart from the table because its outline goes to the director, which switches it on
    // and off.
    GameObject& frozen = Shape("FrozenGerm", PrimitiveType::Sphere, Palette::Ranger.base, {4.2f, 0.55f, -3.5f}, Vec3::One() * 1.1f);
    Outline& outline = frozen.AddComponent<Outline>();
    outline.OutlineColor = Palette::Frozen;
    outline.OutlineWidth = 4;
    director.outline = &outline;
}

void BuildPrimitives() {
    const struct {
        PrimitiveType type;
        Color color;
        Vec3 scale;
    } row[] = {
        {PrimitiveType::Box, Palette::Turret, Vec3::One()},
        {PrimitiveType::Sphere, Palette::Kokka.base, Vec3::One()},
        {PrimitiveType::Cylinder, Palette::Infusoria.base, {1, 0.5f, 1}},
        {PrimitiveType::Capsule, Palette::Worm.base, {1, 0.5f, 1}},
        {PrimitiveType::Cone, Palette::Booster, Vec3::One()},
        {PrimitiveType::Quad, Palette::Summoner.light, Vec3::One()},
    };
    for (std::size_t i = 0; i < std::size(row); ++i) {
        // Six shapes at -5, -3, -1, 1, 3 and 5, centred on x 0.
        const float x = -5.0f + 2.0f * static_cast<float>(i);
        GameObject& shape = Shape("Primitive", row[i].type, row[i].color, {x, 0.5f, 8}, row[i].scale);
        shape.transform().SetRotation(Quat::Euler(0, 25, 0));
    }
}

// A glowing comet on a tight circle, its trail showing the way it went.
void BuildComet() {
    GameObject& comet = Shape("Comet", PrimitiveType::Sphere, Palette::Worm.light, {0, 1.2f, 0}, Vec3::One() * 0.45f);
    // Touches the comet alone, as Shape gave it a material of its own.
    comet.GetComponent<MeshRenderer>()->material()->emission = Palette::Worm.base * 0.5f;
    // The negative speed sends it round against the train, a full turn in 3 seconds where the
    // train takes 8.
    comet.AddComponent<Orbiter>(Vec3{0, 0, 3}, 2.2f, -120, 0);
    TrailRenderer& trail = comet.AddComponent<TrailRenderer>();
    trail.time = 0.8f;
    trail.startWidth = 0.45f;
    trail.endWidth = 0;
    trail.startColor = Palette::Worm.light.WithAlpha(0.9f);
    trail.endColor = Palette::Worm.base.WithAlpha(0);
}

void BuildFountain() {
    GameObject& fountain = GameObject::Create("Fountain");
    fountain.transform().SetPosition({-4.5f, 0.2f, 3});
    ParticleSystem& sparks = fountain.AddComponent<ParticleSystem>();
    sparks.looping = true;
    // With lifetimes of 0.8 to 1.2 seconds, this keeps between about 36 and 54 sparks in the air.
    sparks.rateOverTime = 45;
    sparks.startSpeed = {4, 6};
    sparks.startSize = {0.15f, 0.3f};
    sparks.startLifetime = {0.8f, 1.2f};
    sparks.gravityModifier = 0.8f;
    sparks.startColor = Palette::Coin;
    sparks.endColor = Palette::Accent.WithAlpha(0);
    sparks.additive = true;
    Shape("Basin", PrimitiveType::Cylinder, Palette::Gatling.base, {-4.5f, 0.1f, 3}, {1.2f, 0.1f, 1.2f});
}

// Anchors are shares of the parent's rectangle, and the size is added to the span between them.
// With equal anchors the size is therefore the full size; with anchors from 0 to 1 it is a
// difference, so -24 gives a rectangle 24 units smaller than its parent.
RectTransform& Rect(const std::string& name, Transform& parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 position, Vec2 size) {
    GameObject& object = GameObject::CreateWith<RectTransform>(name, &parent);
    auto& rect = static_cast<RectTransform&>(object.transform());
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

Image& Panel(RectTransform& rect, Color color, float cornerRadius) {
    Image& image = rect.gameObject().AddComponent<Image>();
    image.SetColor(color);
    image.SetCornerRadius(cornerRadius);
    return image;
}

Text& Label(RectTransform& rect, std::string text, float size, TextAnchor alignment, bool bold = false) {
    Text& label = rect.gameObject().AddComponent<Text>();
    label.SetText(std::move(text));
    label.SetFontSize(size);
    label.SetAlignment(alignment);
    label.SetBold(bold);
    // Keeps captions from taking the touches meant for what lies beneath, such as the shake
    // button's face.
    label.SetRaycastTarget(false);
    return label;
}

void BuildInterface(SandboxDirector& director, const std::shared_ptr<RenderTexture>& pictureInPicture) {
    Canvas& canvas = GameObject::CreateWith<RectTransform>("Canvas").AddComponent<Canvas>();
    canvas.SetMatchWidthOrHeight(0.5f);
    Transform& root = canvas.transform();

    // The joystick's area: the lower part of the screen, under everything else.
    RectTransform& area = Rect("JoystickArea", root, {0, 0}, {1, 0.55f}, {0.5f, 0.5f}, {}, {});
    // Invisible, but its raycast target is not switched off, unlike the ring's and the knob's, so
    // that touches on the area can reach the joystick.
    Panel(area, Color::Clear(), 0);
    RectTransform& ring = Rect("Ring", area, {0, 0}, {0, 0}, {0.5f, 0.5f}, {}, {260, 260});
    // A radius of half the side, 130 of 260, makes the square a circle; the knob and the timer do
    // the same.
    Panel(ring, Color::White().WithAlpha(0.25f), 130).SetRaycastTarget(false);
    RectTransform& knob = Rect("Knob", ring, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {110, 110});
    Panel(knob, Color::White().WithAlpha(0.8f), 55).SetRaycastTarget(false);
    FloatingJoystick& joystick = area.gameObject().AddComponent<FloatingJoystick>();
    joystick.SetParts(&ring, &knob);
    joystick.SetDeadZone(0.1f);
    director.joystick = &joystick;

    // Stretches across the top edge: 80 less than the full width leaves 40 at each side, and it
    // hangs 40 below the edge.
    RectTransform& top = Rect("TopPanel", root, {0, 1}, {1, 1}, {0.5f, 1}, {0, -40}, {-80, 190});
    Panel(top, Palette::Panel.WithAlpha(0.9f), 40).SetRaycastTarget(false);
    Label(Rect("Title", top, {0, 0.45f}, {1, 1}, {0.5f, 0.5f}, {30, 0}, {-200, 0}),
          "<color=#FFB400>PETRI</color> EXPRESS <sprite name=\"coin\" tint=1> <color=#9FE8FF>sandbox</color>", 46,
          TextAnchor::MiddleLeft, true);
    director.status = &Label(Rect("Status", top, {0, 0}, {1, 0.45f}, {0.5f, 0.5f}, {30, 12}, {-200, 0}), "", 34, TextAnchor::MiddleLeft);
    RectTransform& timer = Rect("Timer", top, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-40, 0}, {110, 110});
    Panel(timer, Palette::PanelLight, 55).SetRaycastTarget(false);
    // 90 units across inside the 110 of the timer, which leaves a rim of 10 all round.
    Image& fill = Panel(Rect("Fill", timer, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-20, -20}), Palette::Accent, 45);
    fill.SetType(Image::Type::Filled);
    fill.SetFillMethod(Image::FillMethod::Radial360);
    fill.SetRaycastTarget(false);
    director.timerRing = &fill;

    RectTransform& shake = Rect("ShakeButton", root, {0, 0}, {0, 0}, {0, 0}, {50, 60}, {340, 130});
    Image& face = Panel(shake, Palette::Accent, 65);
    Button& button = shake.gameObject().AddComponent<Button>();
    button.SetTargetGraphic(&face);
    // The handler keeps a Ref and tests it on each click, so a click with no director behind it
    // does nothing.
    button.onClick.Add([target = Ref<SandboxDirector>(director)] {
        if (target) target->Shake();
    });
    Label(Rect("Caption", shake, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}), "<color=#2B3A4A>SHAKE</color>", 52, TextAnchor::MiddleCenter, true);

    RectTransform& frame = Rect("PictureFrame", root, {1, 0}, {1, 0}, {1, 0}, {-50, 60}, {340, 340});
    Panel(frame, Palette::Panel.WithAlpha(0.9f), 36).SetRaycastTarget(false);
    RawImage& picture = Rect("Picture", frame, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-24, -24}).gameObject().AddComponent<RawImage>();
    // Passes a plain pointer. The chase camera's targetTexture keeps the texture alive once the
    // builder returns, so that camera has to last as long as the picture.
    picture.SetTexture(&pictureInPicture->Image());
    picture.SetRaycastTarget(false);
}

}  // namespace

void BuildSandboxScene() {
    GameObject& stage = GameObject::Create("Sandbox");
    SandboxDirector& director = stage.AddComponent<SandboxDirector>();

    GameObject& floor = GameObject::Create("Dish");
    FloorRenderer& dish = floor.AddComponent<FloorRenderer>();
    // Half of this is 7 by 12, one unit more than the limits the director clamps the probe to.
    dish.size = {14, 24};
    GameObject& sun = GameObject::Create("Sun");
    sun.transform().SetRotation(Quat::Euler(55, 35, 0));
    sun.AddComponent<Light>();

    BuildPrimitives();
    BuildGerms(director);
    BuildFountain();
    BuildComet();
    GameObject& locomotive = BuildTrain(director);

    GameObject& probe = Shape("Probe", PrimitiveType::Capsule, Palette::Infusoria.light, {0, 0.4f, -4}, {0.5f, 0.4f, 0.5f});
    probe.transform().SetRotation(Quat::Euler(90, 0, 0));
    // The director sets the pivot's whole rotation when it steers. The capsule's own tilt sits one
    // level below, so it stays lying down instead of being overwritten.
    GameObject& probePivot = GameObject::Create("ProbePivot");
    probePivot.transform().SetPosition({0, 0, -4});
    probe.transform().SetParent(&probePivot.transform());
    director.probe = &probePivot.transform();

    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    Camera& camera = cameraObject.AddComponent<Camera>();
    camera.fieldOfView = 50;
    director.rig = &cameraObject.AddComponent<CameraRig>();
    GameObject& follow = GameObject::Create("FollowCamera");
    FollowCamera& followCamera = follow.AddComponent<FollowCamera>();
    // Nothing here moves the stage from the origin, so the view rests on the middle of the dish.
    followCamera.Follow = &stage.transform();
    followCamera.LookAt = &stage.transform();
    followCamera.followOffset = {0, 26, -13};

    // A chase view behind the locomotive, drawn into the interface's picture.
    auto chaseView = std::make_shared<RenderTexture>(320, 320);
    chaseView->readBack = true;
    // As a child of the locomotive it goes round with it, from 3 above and 5 behind, tilted down
    // by 25 degrees.
    GameObject& chase = GameObject::Create("ChaseCamera", &locomotive.transform());
    chase.transform().SetLocalPosition({0, 3, -5});
    chase.transform().SetLocalRotation(Quat::Euler(25, 0, 0));
    Camera& chaseCamera = chase.AddComponent<Camera>();
    chaseCamera.targetTexture = chaseView;
    chaseCamera.fieldOfView = 55;

    BuildInterface(director, chaseView);
}

}  // namespace petri

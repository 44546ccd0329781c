#pragma once
#include <vector>

#include "engine/assets/Template.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "game/enemies/ArenaBorders.h"
#include "game/train/Locomotive.h"
#include "game/train/TrainController.h"
#include "game/train/Wagon.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/ui/LocomotiveHealthBar.h"
#include "tests/game/train/FieldSetter.h"

namespace petri::test {

// What a bar shows: its fills and whether it is visible.
inline float Fill(const HealthBar& bar, const char* image = "Fill") {
    return bar.transform().Find(image)->gameObject().GetComponent<Image>()->FillAmount();
}
inline bool Shown(const HealthBar& bar) { return bar.GetComponent<CanvasGroup>()->Alpha() > 0.0f; }

// Runs the train every physics step, as the level does while the game is on.
class TrainDriver : public Component {
public:
    explicit TrainDriver(TrainController& train) : _train(&train) {}
    void FixedUpdate() override { _train->Move(); }

private:
    TrainController* _train;
};

// A small train world: a square arena centred on the origin, the train object, and templates for the
// bars and effects the cars create.
class TrainRig {
public:
    explicit TrainRig(float halfSize = 20.0f) {
        auto& upperLeft = GameObject::Create("UpperLeft").transform();
        auto& lowerRight = GameObject::Create("LowerRight").transform();
        upperLeft.SetPosition({-halfSize, 0, halfSize});
        lowerRight.SetPosition({halfSize, 0, -halfSize});
        arena = &GameObject::Create("Arena").AddComponent<ArenaBorders>(upperLeft, lowerRight);
        train = &GameObject::Create("Train").AddComponent<TrainController>();
        train->AddBorders(*arena);
        barPrefab = &MakeBar<HealthBar>("Bar");
        locomotiveBarPrefab = &MakeBar<LocomotiveHealthBar>("LocomotiveBar");
        SetField(*locomotiveBarPrefab, "_armorFillImage", &UiChild(locomotiveBarPrefab->gameObject(), "Armor"));
        _medkitSlot = {"Medkit", &Template("Medkit")};
        _dieSlot = {"Explosion", &Template("Explosion")};
    }

    static GameObject& Template(const char* name, Transform* parent = nullptr,
                                std::unique_ptr<Transform> transform = std::make_unique<Transform>()) {
        return GameObject::CreateIn(name, parent, std::move(transform), &World::Instance().Templates());
    }

    // A locomotive with a leaning model child, facing +z at `position`.
    Locomotive& MakeLocomotive(Vec3 position = Vec3::Zero()) {
        auto& object = GameObject::Create("Locomotive");
        object.SetLayer(Physics::NameToLayer("Train"));  // as the shipped locomotives: germs hear only cars
        object.transform().SetPosition(position);
        auto& model = GameObject::Create("Model", &object.transform()).transform();
        model.SetLocalRotation(Quat::Euler(0, -90, 0));
        auto& locomotive = object.AddComponent<Locomotive>();
        SetField(locomotive, "_locomotiveTransform", &model);
        SetField(locomotive, "_healthBarPrefab", static_cast<HealthBar*>(locomotiveBarPrefab));
        Equip(locomotive);
        return locomotive;
    }

    Wagon& MakeWagon(float maxHealth = 100.0f) {
        auto& object = GameObject::Create("Wagon");
        object.SetLayer(Physics::NameToLayer("Wagon"));
        auto& wagon = object.AddComponent<Wagon>();
        SetField(wagon, "_maxHealth", maxHealth);
        SetField(wagon, "_healthBarPrefab", barPrefab);
        Equip(wagon);
        return wagon;
    }

    // The locomotive joined and the train initialised, then `wagons` more cars appended. The start-up
    // acceleration is cut short: the locomotive runs at its full speed at once.
    std::vector<Wagon*> Build(int wagons, Vec3 start = Vec3::Zero()) {
        locomotive = &MakeLocomotive(start);
        train->AddWagon(*locomotive, -1);
        const float speed = locomotive->MovementSpeed();
        train->Init();
        AtSpeed(speed);
        std::vector<Wagon*> made;
        for (int i = 0; i < wagons; ++i) {
            made.push_back(&MakeWagon());
            train->AddWagon(*made.back(), -1);
        }
        return made;
    }

    void Drive() { train->gameObject().AddComponent<TrainDriver>(*train); }

    // Stops the start-up acceleration and holds the locomotive at `speed`.
    void AtSpeed(float speed) {
        Tween::Kill(*locomotive);
        locomotive->SetSpeed(speed);
    }

    int Instances(const char* name) const {
        int count = 0;
        for (const auto& object : World::Instance().ActiveScene().Objects())
            if (object->Name() == name) ++count;
        return count;
    }

    ArenaBorders* arena = nullptr;
    TrainController* train = nullptr;
    Locomotive* locomotive = nullptr;
    HealthBar* barPrefab = nullptr;
    LocomotiveHealthBar* locomotiveBarPrefab = nullptr;

private:
    static Image& UiChild(GameObject& parent, const char* name) {
        auto& image = Template(name, &parent.transform(), std::make_unique<RectTransform>()).AddComponent<Image>();
        image.SetType(Image::Type::Filled);
        return image;
    }
    template <class Bar>
    static Bar& MakeBar(const char* name) {
        GameObject& root = Template(name, nullptr, std::make_unique<RectTransform>());
        auto& group = root.AddComponent<CanvasGroup>();
        auto& bar = root.AddComponent<Bar>();
        SetField(bar, "_canvasGroup", &group);
        SetField(bar, "_fillImage", &UiChild(root, "Fill"));
        return bar;
    }
    template <class Car>
    void Equip(Car& car) {
        SetField(car, "_medkitParticle", petri::Template(&_medkitSlot));
        SetField(car, "_dieParticle", petri::Template(&_dieSlot));
    }

    TemplateSlot _medkitSlot;
    TemplateSlot _dieSlot;
};

}  // namespace petri::test

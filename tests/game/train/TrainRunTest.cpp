#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/game/train/StickRig.h"
#include "tests/game/train/TrainRig.h"

namespace petri {
namespace {

using test::StickRig;
using test::TrainRig;

constexpr float kHalf = 20.0f;

void Wall(Vec3 centre, Vec3 size) {
    auto& wall = GameObject::Create("Wall");
    wall.transform().SetPosition(centre);
    wall.AddComponent<BoxCollider>().size = size;
}

// Where `point` lies on the recorded path, as path lengths back from the newest mark: one for every
// segment that passes within `tolerance` of it.
std::vector<float> PathDistances(const std::vector<Mark>& marks, Vec3 point, float tolerance) {
    std::vector<float> found;
    float walked = 0;
    for (std::size_t j = marks.size() - 1; j >= 1; --j) {
        const Vec3 a = marks[j].Position, b = marks[j - 1].Position;
        const Vec3 ab = b - a;
        const float length = ab.Magnitude();
        if (length > 0) {
            const float along = Mathf::Clamp(Vec3::Dot(point - a, ab) / length, 0.0f, length);
            if (Vec3::Distance(a + ab * (along / length), point) < tolerance) found.push_back(walked + along);
        }
        walked += length;
    }
    return found;
}

// Steers with a scripted stick, drives the train every physics step and checks it after each.
class ScriptedRun : public Component {
public:
    ScriptedRun(TrainRig& rig, StickRig& stick) : _rig(&rig), _stick(&stick) {}

    void Update() override {
        // A new heading every 1.5 s, some straight into the walls.
        if (Time::Seconds() < _nextTurn) return;
        _nextTurn += 1.5f;
        const float angle = Random::Range(0.0f, 360.0f) * Mathf::Deg2Rad;
        _stick->Push(std::sin(angle), std::cos(angle));
    }

    void FixedUpdate() override {
        TrainController& train = *_rig->train;
        train.Move();
        if (train.remainingReflectionTime > 0) ++edgeTurnSteps;
        if (Time::Seconds() < 5.0f) return;  // the path first grows to the train's length
        ++checkedSteps;
        const auto& marks = train.Path().Points();
        const auto& cars = train.Wagons();
        const petri::Borders arena = _rig->arena->Borders();
        maxMarks = std::max(maxMarks, marks.size());
        for (std::size_t i = 0; i < cars.size(); ++i) {
            const Vec3 p = cars[i]->transform().Position();
            // The path runs half a unit behind the locomotive's pivot, which swings beyond the edge
            // while the locomotive turns about on it; the pivot itself never leaves by more than a step.
            if (!arena.IsInBorders(p, i == 0 ? 0.25f : 0.5f)) ++outside;
            if (i == 0) continue;
            bool atSpacing = false;
            for (float d : PathDistances(marks, p, 1e-3f)) atSpacing |= std::abs(d - 1.2f * static_cast<float>(i)) < 2e-3f;
            if (!atSpacing) ++offSpacing;
            // A chord is never longer than its arc; the first wagon's arc starts half a unit behind the pivot.
            const float reach = i == 1 ? 1.2f + 0.5f : 1.2f;
            if (Vec3::Distance(p, cars[i - 1]->transform().Position()) > reach + 1e-3f) ++tooFar;
        }
    }

    int edgeTurnSteps = 0;
    int checkedSteps = 0;
    int outside = 0;
    int offSpacing = 0;
    int tooFar = 0;
    std::size_t maxMarks = 0;

private:
    TrainRig* _rig;
    StickRig* _stick;
    float _nextTurn = 0;
};

TEST(TrainRunTest, AMinuteOfSteeringKeepsEveryWagonOnThePathAtItsSpacingAndInsideTheArena) {
    World world;
    Random::InitState(11);
    TrainRig rig(kHalf);
    StickRig stick;
    for (const float side : {-1.0f, 1.0f}) {
        Wall({side * (kHalf + 0.5f), 0, 0}, {1, 2, 2 * kHalf + 2});
        Wall({0, 0, side * (kHalf + 0.5f)}, {2 * kHalf + 2, 2, 1});
    }
    rig.train->joystick = stick.joystick;
    Locomotive& locomotive = rig.MakeLocomotive({0, 0, -10});
    locomotive.gameObject().AddComponent<Rigidbody>();
    locomotive.gameObject().AddComponent<SphereCollider>().radius = 0.5f;
    rig.locomotive = &locomotive;
    rig.train->AddWagon(locomotive, -1);
    rig.train->Init();
    for (int i = 0; i < 4; ++i) {
        Wagon& wagon = rig.MakeWagon();
        auto& box = wagon.gameObject().AddComponent<BoxCollider>();
        box.isTrigger = true;
        rig.train->AddWagon(wagon, -1);
    }
    auto& run = rig.train->gameObject().AddComponent<ScriptedRun>(rig, stick);
    world.RunFor(60.0);

    EXPECT_GT(run.checkedSteps, 2700);
    EXPECT_GT(run.edgeTurnSteps, 0) << "the train never bounced off a wall";
    EXPECT_EQ(run.outside, 0);
    EXPECT_EQ(run.offSpacing, 0);
    EXPECT_EQ(run.tooFar, 0);
    EXPECT_LT(run.maxMarks, 40u);  // trimmed to about the train's length
    EXPECT_EQ(rig.train->Wagons().size(), 5u);
}

}  // namespace
}  // namespace petri

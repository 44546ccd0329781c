#include "app/autoplay/BotSteering.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/autoplay/SteeringCourse.h"

namespace petri {
namespace {

using Germ = SteeringView::Germ;

// The level's arena: x in [-10, 10], z in [-16, 16].
const Borders kArena({-10, 0, 16}, {10, 0, -16});
const Vec2 kUp{0, 1};

// The locomotive at the origin running up the arena at full health, with guns.
SteeringView Running(std::vector<Germ> germs = {}, std::vector<Vec2> coins = {}) {
    SteeringView view;
    view.heading = kUp;
    view.turnRadius = 3.2f;
    view.arena = kArena;
    view.enemies = std::move(germs);
    view.coins = std::move(coins);
    return view;
}

Germ Kokka(Vec2 at, float health = 30) { return {at, 0.45f, health}; }

// A crowd of three right behind one another, centred on `at`.
std::vector<Germ> Crowd(Vec2 at) { return {Kokka(at), Kokka(at + Vec2{0.8f, 0.5f}), Kokka(at + Vec2{-0.8f, 0.5f})}; }

std::vector<Germ> With(std::vector<Germ> germs, const Germ& more) {
    germs.push_back(more);
    return germs;
}

// Toward: the stick points within 45 degrees of `point`. Off: it points at least 45 degrees off it.
// Clear: the course it sets keeps at least kClearance off it, wherever it points.
enum class Aim { Toward, Off, Clear };
constexpr float kClearance = 2.0f;

struct SteeringCase {
    const char* name;
    SteeringView view;
    Vec2 point;
    Aim aim;
};

SteeringView Hurt(SteeringView view) {
    view.health = 0.3f;
    return view;
}

SteeringView At(SteeringView view, Vec2 locomotive) {
    view.locomotive = locomotive;
    return view;
}

SteeringView Unarmed(SteeringView view) {
    view.guns = 0;
    return view;
}

SteeringView DraggingOn(SteeringView view) {
    view.waveSeconds = 100;
    return view;
}

// Past the point where weighing courses has had its chance.
SteeringView Outlasting(SteeringView view) {
    view.waveSeconds = 150;
    return view;
}

// A worm curled back toward the locomotive: its head far, its tail near.
std::vector<Germ> CurledWorm() {
    std::vector<Germ> worm{{{0, 8}, 0.5f, 30}};
    for (const Vec2 at : {Vec2{-1, 7}, Vec2{-2, 6}, Vec2{-3, 5}, Vec2{-4, 3.5f}}) worm.push_back({at, 0.5f, 30, 0, true});
    return worm;
}

SteeringView WithMedKit(SteeringView view, Vec2 at) {
    view.pickups.push_back({at, true});
    return view;
}

const SteeringCase kCases[] = {
    {"ACrowdAheadIsPassedByNotDrivenThroughForTheCoinBeyond", Running(Crowd({0, 5}), {{0, 9}}), {0, 5}, Aim::Off},
    {"ACoinInTheOpenIsTaken", Running({}, {{3, 4}}), {3, 4}, Aim::Toward},
    {"ACoinBehindACrowdIsLeft", Running(Crowd({0, 4}), {{0, 7}, {-6, -5}}), {0, 7}, Aim::Off},
    {"AGiantAheadIsDodged", Running({{{0, 4}, 1.1f, 220}}), {0, 4}, Aim::Off},
    {"AMothersBlastIsLeft", Running({{{3, 0}, 1.0f, 260, 5}}), {3, 0}, Aim::Off},
    {"AGermChasingBehindIsNotTurnedInto", At(Running({Kokka({0, -10.5f})}), {0, -8}), {0, -10.5f}, Aim::Clear},
    {"AWallAheadIsTurnedFrom", At(Running(), {0, 13}), {0, 16}, Aim::Off},
    {"AHurtTrainTakesTheMedKitOverACoin", WithMedKit(Hurt(Running({}, {{2, 5}})), {-2, 5}), {-2, 5}, Aim::Toward},
    {"TheLastWeakGermIsRunDown", Running({Kokka({0, 8}, 10)}), {0, 8}, Aim::Toward},
    {"AStrongLastGermIsLeftToTheGuns", Running({Kokka({0, 3}, 60)}), {0, 3}, Aim::Off},
    {"AQuarryInsideTheTurnIsRunOutFromFirst", Running({Kokka({1.5f, 0.5f}, 10)}), {1.5f, 0.5f}, Aim::Off},
    {"ATrainWithoutGunsRamsTheNearestOfMany", Unarmed(Running(With(Crowd({-6, -12}), Kokka({2, 8})))), {2, 8}, Aim::Toward},
    {"AWaveThatDragsOnIsEndedWithItsWeakestGerm",
     DraggingOn(Running(With(Crowd({-4, 4}), Germ{{5, 8}, 1.0f, 1, 5}))), {5, 8}, Aim::Toward},
    {"AWormIsRunDownByItsHeadNotItsNearerTail", Outlasting(Running(CurledWorm())), {0, 8}, Aim::Toward},
    {"AGermThatOutlastsTheWaveIsChasedEvenInsideTheTurn", Outlasting(Running({Kokka({1.5f, 0.5f}, 10)})), {1.5f, 0.5f}, Aim::Toward},
};

class BotSteeringTest : public ::testing::TestWithParam<SteeringCase> {};

TEST_P(BotSteeringTest, TheStickPointsWhereAGoodPlayerWouldPushIt) {
    const SteeringCase& c = GetParam();
    const Vec2 direction = BotSteering::Direction(c.view);
    SCOPED_TRACE(testing::Message() << "stick (" << direction.x << ", " << direction.y << ")");
    const float toward = Vec2::Dot(direction, (c.point - c.view.locomotive).Normalized());
    switch (c.aim) {
        case Aim::Toward: EXPECT_GE(toward, 0.7071f); break;
        case Aim::Off: EXPECT_LE(toward, 0.7071f); break;
        case Aim::Clear:
            for (const Vec2 at : SteeringCourse::Run(c.view.locomotive, c.view.heading, direction, c.view.speed, c.view.turnRadius))
                EXPECT_GE(Vec2::Distance(at, c.point), kClearance);
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BotSteeringTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SteeringCase>& info) { return std::string(info.param.name); });

// A germ ahead of the end of the straight course, the train running up from (0, -12) to (0, 2): by
// then the germ has closed in, so its bite reaches its body, the train's nose, the way it closes in
// over the look-ahead and the safe gap, about 6.3 from its centre. Within that the course ahead is
// left; just past it the course is held.
struct ClosingReachCase {
    const char* name;
    float ahead;
    bool left;
};

const ClosingReachCase kClosingReachCases[] = {
    {"JustWithin", 6.0f, true},
    {"JustPast", 6.5f, false},
};

class BotSteeringClosingReachTest : public ::testing::TestWithParam<ClosingReachCase> {};

TEST_P(BotSteeringClosingReachTest, AGermThatClosesInOnTheEndOfTheCourseTurnsTheTrainOff) {
    const ClosingReachCase& c = GetParam();
    const Vec2 direction = BotSteering::Direction(At(Running({{{0, 2 + c.ahead}, 1.1f, 30}}), {0, -12}));
    SCOPED_TRACE(testing::Message() << "stick (" << direction.x << ", " << direction.y << ")");
    EXPECT_EQ(direction != kUp, c.left);
}

INSTANTIATE_TEST_SUITE_P(Cases, BotSteeringClosingReachTest, ::testing::ValuesIn(kClosingReachCases),
                         [](const ::testing::TestParamInfo<ClosingReachCase>& info) { return std::string(info.param.name); });

TEST(BotSteeringDirectionTest, IsAUnitVectorEvenForALocomotiveWithNoHeading) {
    for (const Vec2 heading : {kUp, Vec2::Zero()}) {
        SteeringView view = Running(Crowd({1, 2}), {{-2, -3}});
        view.heading = heading;
        EXPECT_NEAR(BotSteering::Direction(view).Magnitude(), 1.0f, 1e-5f);
    }
}

TEST(BotSteeringDirectionTest, NothingAboutHoldsTheCourse) {
    const Vec2 direction = BotSteering::Direction(Running());
    EXPECT_FLOAT_EQ(direction.x, 0);
    EXPECT_FLOAT_EQ(direction.y, 1);
}

}  // namespace
}  // namespace petri

#include "app/autoplay/BotSteering.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "app/autoplay/SteeringCourse.h"

namespace petri {
namespace {

using Germ = SteeringView::Germ;

// How far the locomotive's body reaches ahead of its centre, so gaps are measured from its nose.
constexpr float kTrainRadius = 0.9f;
// A germ closes in while the train runs on; it turns too slowly to cover its full speed.
constexpr float kGermReach = 2.0f;
// Gaps under these start to count.
constexpr float kSafeGap = 1.5f;
constexpr float kWallGap = 1.5f;
constexpr float kCrowdDistance = 5.0f;
// Far enough to stay clear, near enough for the wagons' guns.
constexpr float kGunRange = 6.0f;
// The locomotive's magnet draws coins in from about this far.
constexpr float kCoinReach = 2.0f;
constexpr float kPickupReach = 1.0f;
// A germ with this much health costs a full contact; a nearly dead one costs little, a giant a lot.
constexpr float kHarmfulHealth = 30.0f;
// Germs are run down when the guns cannot be left to it: the last few of a wave when weak, or every
// one when the train has no guns left or the wave drags on; touching them is worth it, or the wave
// never ends.
constexpr int kLastGerms = 2;
constexpr float kRamHealth = 25.0f;
constexpr float kPatience = 60.0f;
constexpr float kChaseSeconds = 120.0f;
// Health a germ must lack to be worth one unit more of the way.
constexpr float kEffortPerUnit = 2.0f;
// Lost to a quarry inside the turning circle.
constexpr float kCirclingSeconds = 4.0f;
// A germ moves on while the train comes: passing this near it is a hit.
constexpr float kHitMargin = 0.5f;

// What each risk and prize weighs against the others, settled on headless runs of the campaign.
constexpr float kGermWeight = 3.0f;
constexpr float kRunDownBite = 0.25f;
constexpr float kBlastWeight = 4.0f;
constexpr float kWallWeight = 1.5f;
constexpr float kCrowdWeight = 0.3f;
constexpr float kHuntWeight = 0.05f;
constexpr float kRunDownWeight = 1.0f;
constexpr float kFetchWeight = 0.02f;
constexpr float kTurnWeight = 0.05f;
constexpr float kCoinValue = 0.3f;
constexpr float kPickupValue = 0.6f;
constexpr float kMedKitValue = 2.0f;
constexpr float kHitValue = 1.0f;

// 0 at `distance` or farther, 1 at 0 or closer.
float Closeness(float gap, float distance) { return std::clamp((distance - gap) / distance, 0.0f, 1.0f); }

// A close pass lasts about this many steps of a course.
constexpr float kCourseShare = 4.0f;

// What is met sooner is surer, so it weighs more: by step of a course, looked up in the inner loops
// rather than divided out there.
constexpr std::array<float, SteeringCourse::kSteps> kSoon = [] {
    std::array<float, SteeringCourse::kSteps> soon{};
    for (int i = 0; i < SteeringCourse::kSteps; ++i) soon[i] = 1.0f - 0.5f * static_cast<float>(i) / SteeringCourse::kSteps;
    return soon;
}();

// How long the train has run on by a course's point `step`.
float SecondsAt(int step) { return SteeringCourse::kStep * static_cast<float>(step + 1); }

float Harm(const Germ& germ) { return std::clamp(germ.health / kHarmfulHealth, 0.2f, 3.0f); }

// A term that is exactly 0 beyond `limit` from a thing need not be worked out there. This is the
// square of a little more, so that a squared distance past it leaves the term 0 whatever the
// rounding in the term and in the test; squared, so that the test takes no root.
float ClearSq(float limit) {
    const float clear = std::max(limit, 0.0f) * 1.001f + 0.01f;
    return clear * clear;
}

// True only where the term is surely 0: a distance that is not a number is never clear.
bool Clear(float sqrDistance, float clearSq) { return sqrDistance >= clearSq; }

// A germ as every course of a decision weighs it, worked out once rather than once a course.
struct WeighedGerm {
    const Germ* germ;
    float harm;
    // Past these from a course's point i, the germ's bite and blast there are 0; the germ closes in
    // while the train runs on, so the last is the largest.
    std::array<float, SteeringCourse::kSteps> clearSq;
    // Past this from where a course ends, the germ does not crowd it.
    float crowdClearSq;
};

WeighedGerm Weigh(const Germ& germ) {
    WeighedGerm weighed{&germ, Harm(germ), {}, ClearSq(germ.radius + kCrowdDistance)};
    const float blast = germ.blast > 0 ? germ.blast + kTrainRadius + kSafeGap : 0.0f;
    for (int i = 0; i < SteeringCourse::kSteps; ++i)
        weighed.clearSq[i] = ClearSq(std::max(germ.radius + kTrainRadius + kGermReach * SecondsAt(i) + kSafeGap, blast));
    return weighed;
}

// What every course of one decision is weighed against.
struct Decision {
    const SteeringView& view;
    std::vector<WeighedGerm> germs;
    // The germ being run down, if any.
    const Germ* quarry;
};

// The box round a course: a thing far outside it is as far from every point of it.
struct Box {
    Vec2 low;
    Vec2 high;
};

struct Course {
    SteeringCourse::Points points;
    Box box;
};

// The box is seeded with the last point: a point that is not a number makes every later one so, and
// then the box too, and nothing is found clear of it.
Course CourseOf(const SteeringCourse::Points& points) {
    Box box{points.back(), points.back()};
    for (const Vec2 point : points) {
        box.low = {std::min(box.low.x, point.x), std::min(box.low.y, point.y)};
        box.high = {std::max(box.high.x, point.x), std::max(box.high.y, point.y)};
    }
    return {points, box};
}

float SqrDistanceOutside(const Box& box, Vec2 at) {
    const float dx = std::max({box.low.x - at.x, at.x - box.high.x, 0.0f});
    const float dy = std::max({box.low.y - at.y, at.y - box.high.y, 0.0f});
    return dx * dx + dy * dy;
}

float WallMargin(const Borders& arena, Vec2 at) {
    return std::min({at.x - arena.Left, arena.Right - at.x, at.y - arena.Down, arena.Up - at.y});
}

// The germ nearest to `from`, body to body; none when there is none. A worm's tail is only met
// when `tails` are asked for: it bites, but only its head takes a ram.
const Germ* NearestGerm(const SteeringView& view, Vec2 from, bool tails = true) {
    const Germ* nearest = nullptr;
    float gap = std::numeric_limits<float>::max();
    for (const Germ& germ : view.enemies) {
        if (germ.tail && !tails) continue;
        const float sqrDistance = (germ.at - from).SqrMagnitude();
        // One surely no nearer than the nearest so far needs no root.
        if (Clear(sqrDistance, ClearSq(gap + germ.radius))) continue;
        const float g = std::sqrt(sqrDistance) - germ.radius;
        if (g >= gap) continue;
        gap = g;
        nearest = &germ;
    }
    return nearest;
}

// The germ to run down, if any.
const Germ* Quarry(const SteeringView& view) {
    if (view.enemies.empty()) return nullptr;
    // A wave that drags on is ended by hand: the weakest germs near at hand first, mothers and all.
    if (view.guns == 0 || view.waveSeconds > kPatience) {
        const auto effort = [&view](const Germ& germ) {
            return germ.tail ? std::numeric_limits<float>::max() : germ.health + kEffortPerUnit * Vec2::Distance(view.locomotive, germ.at);
        };
        return &*std::min_element(view.enemies.begin(), view.enemies.end(),
                                  [&effort](const Germ& a, const Germ& b) { return effort(a) < effort(b); });
    }
    const Germ* nearest = NearestGerm(view, view.locomotive, false);
    const auto heads = std::count_if(view.enemies.begin(), view.enemies.end(), [](const Germ& germ) { return !germ.tail; });
    return heads <= kLastGerms && nearest->health <= kRamHealth ? nearest : nullptr;
}

// Seconds to reach `target` from `at` facing `facing`: a turn on the circle toward it, then straight on.
// A target inside that circle is not met before the train runs out and comes round again; so much
// time is lost then that running out at once comes cheaper than circling it.
float SecondsToReach(Vec2 at, Vec2 facing, Vec2 target, float speed, float turnRadius) {
    const Vec2 to = target - at;
    const float side = Vec2::Cross(facing, to) >= 0 ? 1.0f : -1.0f;
    const Vec2 centre = at + Vec2::Perpendicular(facing) * (side * turnRadius);
    const float fromCentre = Vec2::Distance(centre, target);
    const float arc = Vec2::Angle(facing, to) * Mathf::Deg2Rad * turnRadius;
    if (fromCentre >= turnRadius) return (arc + std::sqrt(fromCentre * fromCentre - turnRadius * turnRadius)) / speed;
    return kCirclingSeconds + to.Magnitude() / speed;
}

// How close a germ and its blast come along the course, summed over it: a course that leaves them
// sooner costs less, though every course starts where the train is.
float GermCost(const WeighedGerm& weighed, const Course& course, bool quarry) {
    const Germ& germ = *weighed.germ;
    float bite = 0;
    float blast = 0;
    // Points clear of the germ add exactly 0 to both.
    const bool clear = Clear(SqrDistanceOutside(course.box, germ.at), weighed.clearSq.back());
    for (int i = 0; i < SteeringCourse::kSteps && !clear; ++i) {
        const float sqrDistance = (germ.at - course.points[i]).SqrMagnitude();
        if (Clear(sqrDistance, weighed.clearSq[i])) continue;
        const float distance = std::sqrt(sqrDistance);
        const float gap = distance - germ.radius - kTrainRadius - kGermReach * SecondsAt(i);
        bite += Closeness(gap, kSafeGap) * kSoon[i] / kCourseShare;
        if (germ.blast > 0) blast += Closeness(distance - germ.blast - kTrainRadius, kSafeGap) * kSoon[i] / kCourseShare;
    }
    // The quarry is met on purpose, bite, blast and all.
    return (kGermWeight * weighed.harm * bite + kBlastWeight * blast) * (quarry ? kRunDownBite : 1.0f);
}

// The sooner a thing is passed within reach, the more it is worth; one not reached is worth nothing.
float Taken(Vec2 thing, float reach, const Course& course) {
    if (Clear(SqrDistanceOutside(course.box, thing), ClearSq(reach))) return 0;
    for (int i = 0; i < SteeringCourse::kSteps; ++i)
        if ((course.points[i] - thing).SqrMagnitude() <= reach * reach) return kSoon[i];
    return 0;
}

float PickupGain(const SteeringView& view, const Course& course) {
    const float hurt = 1.0f - std::clamp(view.health, 0.0f, 1.0f);
    float gain = 0;
    for (const Vec2 coin : view.coins) gain += kCoinValue * Taken(coin, kCoinReach, course);
    for (const SteeringView::Pickup& pickup : view.pickups)
        gain += (pickup.heals ? kMedKitValue * hurt : kPickupValue) * Taken(pickup.at, kPickupReach, course);
    return gain;
}

// Where the course ends: among germs or in the open, within gun range, toward the next pickup or not.
float EndCost(const Decision& decision, const Course& course) {
    const SteeringView& view = decision.view;
    const Vec2 end = course.points.back();
    float cost = 0;
    for (const WeighedGerm& weighed : decision.germs) {
        const float sqrDistance = (weighed.germ->at - end).SqrMagnitude();
        const float crowd = Clear(sqrDistance, weighed.crowdClearSq)
                                ? 0.0f
                                : Closeness(std::sqrt(sqrDistance) - weighed.germ->radius, kCrowdDistance);
        cost += kCrowdWeight * weighed.harm * crowd;
    }
    // Out of the guns' reach the wave drags on.
    if (const Germ* nearest = NearestGerm(view, end))
        cost += kHuntWeight * std::max(0.0f, Vec2::Distance(end, nearest->at) - nearest->radius - kGunRange);
    // The least squared distance has the least distance for its root.
    float fetchSq = std::numeric_limits<float>::infinity();
    for (const Vec2 coin : view.coins) fetchSq = std::min(fetchSq, (coin - end).SqrMagnitude());
    for (const SteeringView::Pickup& pickup : view.pickups) fetchSq = std::min(fetchSq, (pickup.at - end).SqrMagnitude());
    if (fetchSq < std::numeric_limits<float>::infinity()) cost += kFetchWeight * std::sqrt(fetchSq);
    return cost;
}

// Running the quarry down: through it on the way is best, else ending placed to meet it soon.
float RunDownCost(const SteeringView& view, const Germ& quarry, const Course& course) {
    const float hit = Taken(quarry.at, quarry.radius + kTrainRadius + kHitMargin, course);
    if (hit > 0) return -kHitValue * hit;
    const Vec2 end = course.points.back();
    const Vec2 facing = (end - course.points[SteeringCourse::kSteps - 2]).Normalized();
    return kRunDownWeight * SecondsToReach(end, facing, quarry.at, view.speed, view.turnRadius);
}

// What holding the stick toward `stick` is expected to cost: lower is better, below zero when the
// pickups on the way outweigh the risks.
float Cost(const Decision& decision, Vec2 stick) {
    const SteeringView& view = decision.view;
    const Course course = CourseOf(SteeringCourse::Run(view.locomotive, view.heading, stick, view.speed, view.turnRadius));
    float cost = kTurnWeight * Vec2::Angle(view.heading, stick) / 180.0f;
    for (const WeighedGerm& weighed : decision.germs) cost += GermCost(weighed, course, weighed.germ == decision.quarry);
    float wall = 0;
    for (int i = 0; i < SteeringCourse::kSteps; ++i)
        wall = std::max(wall, Closeness(WallMargin(view.arena, course.points[i]), kWallGap) * kSoon[i]);
    cost += kWallWeight * wall - PickupGain(view, course);
    return cost + (decision.quarry ? RunDownCost(view, *decision.quarry, course) : EndCost(decision, course));
}

}  // namespace

Vec2 BotSteering::Direction(const SteeringView& view) {
    // A germ that keeps slipping past every weighed course is chased head-on, as a tired player
    // would: the locomotive's own gun, if it has one, points where it drives.
    const Germ* quarry = Quarry(view);
    if (quarry && view.waveSeconds > kChaseSeconds) return (quarry->at - view.locomotive).Normalized();
    Decision decision{view, {}, quarry};
    decision.germs.reserve(view.enemies.size());
    for (const Germ& germ : view.enemies) decision.germs.push_back(Weigh(germ));
    // Holding the course comes first, so it wins a tie.
    Vec2 best = view.heading.Normalized();
    float lowest = best == Vec2::Zero() ? std::numeric_limits<float>::max() : Cost(decision, best);
    for (int i = 0; i < kDirections; ++i) {
        const float angle = 2.0f * Mathf::PI * static_cast<float>(i) / kDirections;
        const Vec2 stick{std::cos(angle), std::sin(angle)};
        const float cost = Cost(decision, stick);
        if (cost >= lowest) continue;
        lowest = cost;
        best = stick;
    }
    return best;
}

}  // namespace petri

#include "app/autoplay/BotSteering.h"

#include <algorithm>
#include <cmath>
#include <limits>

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

// What is met sooner is surer, so it weighs more.
float Soon(int step) { return 1.0f - 0.5f * static_cast<float>(step) / SteeringCourse::kSteps; }

float Harm(const Germ& germ) { return std::clamp(germ.health / kHarmfulHealth, 0.2f, 3.0f); }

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
        const float g = Vec2::Distance(from, germ.at) - germ.radius;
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
float GermCost(const Germ& germ, const SteeringCourse::Points& course, bool quarry) {
    float bite = 0;
    float blast = 0;
    for (int i = 0; i < SteeringCourse::kSteps; ++i) {
        const float distance = Vec2::Distance(course[i], germ.at);
        const float seconds = SteeringCourse::kStep * static_cast<float>(i + 1);
        const float gap = distance - germ.radius - kTrainRadius - kGermReach * seconds;
        bite += Closeness(gap, kSafeGap) * Soon(i) / kCourseShare;
        if (germ.blast > 0) blast += Closeness(distance - germ.blast - kTrainRadius, kSafeGap) * Soon(i) / kCourseShare;
    }
    // The quarry is met on purpose, bite, blast and all.
    return (kGermWeight * Harm(germ) * bite + kBlastWeight * blast) * (quarry ? kRunDownBite : 1.0f);
}

// The sooner a thing is passed within reach, the more it is worth; one not reached is worth nothing.
float Taken(Vec2 thing, float reach, const SteeringCourse::Points& course) {
    for (int i = 0; i < SteeringCourse::kSteps; ++i)
        if ((course[i] - thing).SqrMagnitude() <= reach * reach) return Soon(i);
    return 0;
}

float PickupGain(const SteeringView& view, const SteeringCourse::Points& course) {
    const float hurt = 1.0f - std::clamp(view.health, 0.0f, 1.0f);
    float gain = 0;
    for (const Vec2 coin : view.coins) gain += kCoinValue * Taken(coin, kCoinReach, course);
    for (const SteeringView::Pickup& pickup : view.pickups)
        gain += (pickup.heals ? kMedKitValue * hurt : kPickupValue) * Taken(pickup.at, kPickupReach, course);
    return gain;
}

// Where the course ends: among germs or in the open, within gun range, toward the next pickup or not.
float EndCost(const SteeringView& view, const SteeringCourse::Points& course) {
    const Vec2 end = course.back();
    float cost = 0;
    for (const Germ& germ : view.enemies)
        cost += kCrowdWeight * Harm(germ) * Closeness(Vec2::Distance(end, germ.at) - germ.radius, kCrowdDistance);
    // Out of the guns' reach the wave drags on.
    if (const Germ* nearest = NearestGerm(view, end))
        cost += kHuntWeight * std::max(0.0f, Vec2::Distance(end, nearest->at) - nearest->radius - kGunRange);
    float fetch = std::numeric_limits<float>::max();
    for (const Vec2 coin : view.coins) fetch = std::min(fetch, Vec2::Distance(end, coin));
    for (const SteeringView::Pickup& pickup : view.pickups) fetch = std::min(fetch, Vec2::Distance(end, pickup.at));
    if (fetch < std::numeric_limits<float>::max()) cost += kFetchWeight * fetch;
    return cost;
}

// Running the quarry down: through it on the way is best, else ending placed to meet it soon.
float RunDownCost(const SteeringView& view, const Germ& quarry, const SteeringCourse::Points& course) {
    const float hit = Taken(quarry.at, quarry.radius + kTrainRadius + kHitMargin, course);
    if (hit > 0) return -kHitValue * hit;
    const Vec2 end = course.back();
    const Vec2 facing = (end - course[SteeringCourse::kSteps - 2]).Normalized();
    return kRunDownWeight * SecondsToReach(end, facing, quarry.at, view.speed, view.turnRadius);
}

// What holding the stick toward `stick` is expected to cost: lower is better, below zero when the
// pickups on the way outweigh the risks. `quarry` is the germ being run down, if any.
float Cost(const SteeringView& view, Vec2 stick, const Germ* quarry) {
    const SteeringCourse::Points course = SteeringCourse::Run(view.locomotive, view.heading, stick, view.speed, view.turnRadius);
    float cost = kTurnWeight * Vec2::Angle(view.heading, stick) / 180.0f;
    for (const Germ& germ : view.enemies) cost += GermCost(germ, course, &germ == quarry);
    float wall = 0;
    for (int i = 0; i < SteeringCourse::kSteps; ++i)
        wall = std::max(wall, Closeness(WallMargin(view.arena, course[i]), kWallGap) * Soon(i));
    cost += kWallWeight * wall - PickupGain(view, course);
    return cost + (quarry ? RunDownCost(view, *quarry, course) : EndCost(view, course));
}

}  // namespace

Vec2 BotSteering::Direction(const SteeringView& view) {
    // A germ that keeps slipping past every weighed course is chased head-on, as a tired player
    // would: the locomotive's own gun, if it has one, points where it drives.
    const Germ* quarry = Quarry(view);
    if (quarry && view.waveSeconds > kChaseSeconds) return (quarry->at - view.locomotive).Normalized();
    // Holding the course comes first, so it wins a tie.
    Vec2 best = view.heading.Normalized();
    float lowest = best == Vec2::Zero() ? std::numeric_limits<float>::max() : Cost(view, best, quarry);
    for (int i = 0; i < kDirections; ++i) {
        const float angle = 2.0f * Mathf::PI * static_cast<float>(i) / kDirections;
        const Vec2 stick{std::cos(angle), std::sin(angle)};
        const float cost = Cost(view, stick, quarry);
        if (cost >= lowest) continue;
        lowest = cost;
        best = stick;
    }
    return best;
}

}  // namespace petri

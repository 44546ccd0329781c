/*
 * Turns waypoint transforms into two point lists, one per direction, and tweens the target along
 * one of them. The waypoints are read once in Awake, so moving them later does not change the
 * path.
 */
#include "game/toolkit/tween/PathTween.h"

#include <algorithm>

#include "engine/tween/Tween.h"

namespace petri {
namespace {
// Pieces per segment of a curved path.
constexpr int kResolution = 10;
}  // namespace

void PathTween::Awake() {
    startPosition = Target().Position();
    startRotation = Target().Rotation();
    pathPos.clear();
    for (const Ref<Transform>& waypoint : path)
        if (waypoint) pathPos.push_back(waypoint->Position());
    // Waypoints A, B, C give C, B, A here. Both lists are filled before the base's Awake runs.
    pathPosReverse.assign(pathPos.rbegin(), pathPos.rend());
    AbstractTween::Awake();
}

void PathTween::ResetValue(bool) { Target().SetPositionAndRotation(startPosition, startRotation); }

void PathTween::SetValue(const std::vector<Vec3>& points, bool isStart) {
    pathPos.insert(pathPos.end(), points.begin(), points.end());
    pathPosReverse.insert(pathPosReverse.end(), points.begin(), points.end());
    // Starting from empty lists, points A, B with isStart leave A, B forward and B, A in reverse;
    // without isStart the two are swapped.
    std::vector<Vec3>& reversed = isStart ? pathPosReverse : pathPos;
    std::reverse(reversed.begin(), reversed.end());
}

TweenHandle PathTween::CreateTween(bool straight) {
    return Tween::Path(Target(), straight ? pathPos : pathPosReverse, duration, pathType, pathMode, kResolution);
}

}  // namespace petri

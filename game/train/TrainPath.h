#pragma once
#include <optional>
#include <vector>

#include "game/train/Mark.h"

namespace petri {

// The pose of a car laid on the recorded path.
struct CarPose {
    Vec3 position;
    Quat rotation;
};

// The trail the locomotive leaves, oldest mark first, and the walk that lays the cars on it.
class TrainPath {
public:
    void Record(Vec3 position, Quat rotation);

    // Car `index` (1 for the first behind the locomotive) sits spacing × index behind the newest mark.
    // None while the recorded path is shorter than that. The rearmost car passes `trim`, which drops
    // the marks behind it so the path stays as long as the train.
    std::optional<CarPose> Place(int index, float spacing, bool trim);

    // Where a car joining the chain waits until the next step places it.
    std::optional<Vec3> OldestPosition() const;

    // Draws the path on straight back from its oldest mark until it is at least `length` long, so a
    // car can be laid at its place at once. The way back continues the oldest segment, or is
    // `backward` while the path has no segment. Needs a mark.
    void ExtendBehind(float length, Vec3 backward);
    // The length from the oldest mark to the newest.
    float Length() const;
    void Clear() { _points.clear(); }

    const std::vector<Mark>& Points() const { return _points; }

private:
    std::vector<Mark> _points;
};

}  // namespace petri

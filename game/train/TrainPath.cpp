/*
 * Stores a trail of marks, each holding the distance to the mark before it, and finds car poses by
 * walking back from the newest. Record adds at the back, while trimming and ExtendBehind work at
 * the front, so the distances between the marks that remain stay valid.
 */
#include "game/train/TrainPath.h"

namespace petri {

void TrainPath::Record(Vec3 position, Quat rotation) {
    Mark mark(position, rotation);
    if (!_points.empty()) mark.deltaDistance = Vec3::Distance(_points.back().Position, position);
    _points.push_back(mark);
}

std::optional<CarPose> TrainPath::Place(int index, float spacing, bool trim) {
    if (_points.size() < 2) return std::nullopt;
    // With spacing 1.2, car 2 needs 2.4: past two segments of 1.0 it has 0.4 left, so in a third
    // of 1.0 t is 0.4 and the rotation factor 0.4 / 2 = 0.2.
    float remaining = spacing * static_cast<float>(index);
    for (std::size_t j = _points.size() - 1; j >= 1; --j) {
        const Mark& newer = _points[j];
        if (remaining > newer.deltaDistance) {
            remaining -= newer.deltaDistance;
            continue;
        }
        // remaining stays above 0 and at most this segment's length, so the division is safe.
        const Mark& older = _points[j - 1];
        const float t = remaining / newer.deltaDistance;
        const CarPose pose{Vec3::Lerp(newer.Position, older.Position, t),
                           Quat::Nlerp(newer.Rotation, older.Rotation, t / static_cast<float>(index))};
        // Mark j - 1 stays, because this car still lies between it and mark j.
        if (trim) _points.erase(_points.begin(), _points.begin() + static_cast<std::ptrdiff_t>(j - 1));
        return pose;
    }
    return std::nullopt;
}

std::optional<Vec3> TrainPath::OldestPosition() const {
    if (_points.empty()) return std::nullopt;
    return _points.front().Position;
}

float TrainPath::Length() const {
    float length = 0.0f;
    for (std::size_t j = 1; j < _points.size(); ++j) length += _points[j].deltaDistance;
    return length;
}

void TrainPath::ExtendBehind(float length, Vec3 backward) {
    if (_points.empty()) return;
    const float missing = length - Length();
    if (missing <= 0.0f) return;
    const Mark& oldest = _points.front();
    Vec3 way = backward.Normalized();
    if (_points.size() >= 2 && _points[1].deltaDistance > 1e-5f) way = (oldest.Position - _points[1].Position).Normalized();
    Mark start(oldest.Position + way * missing, oldest.Rotation);
    // The old front gains a predecessor and so needs a distance, set before the insert moves it to
    // index 1.
    _points.front().deltaDistance = missing;
    _points.insert(_points.begin(), start);
}

}  // namespace petri

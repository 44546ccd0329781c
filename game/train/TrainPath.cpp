#include "game/train/TrainPath.h"

namespace petri {

void TrainPath::Record(Vec3 position, Quat rotation) {
    Mark mark(position, rotation);
    if (!_points.empty()) mark.deltaDistance = Vec3::Distance(_points.back().Position, position);
    _points.push_back(mark);
}

std::optional<CarPose> TrainPath::Place(int index, float spacing, bool trim) {
    if (_points.size() < 2) return std::nullopt;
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
        if (trim) _points.erase(_points.begin(), _points.begin() + static_cast<std::ptrdiff_t>(j - 1));
        return pose;
    }
    return std::nullopt;
}

std::optional<Vec3> TrainPath::OldestPosition() const {
    if (_points.empty()) return std::nullopt;
    return _points.front().Position;
}

}  // namespace petri

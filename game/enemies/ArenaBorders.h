#pragma once
#include <array>

#include "engine/assets/FieldComponent.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/enemies/Borders.h"

namespace petri {

// The level scene's arena: two corner markers and the rectangle they span, built on first read.
class ArenaBorders : public FieldComponent<ArenaBorders> {
public:
    ArenaBorders() = default;
    ArenaBorders(Transform& upperLeft, Transform& lowerRight) : _lowerRight(lowerRight), _upperLeft(upperLeft) {}

    template <class V>
    void Fields(V& v) {
        v("lowerRight", _lowerRight);
        v("upperLeft", _upperLeft);
    }

    void Awake() override;

    // The cached rectangle. A cache whose Up and Down are both 0 counts as empty and is rebuilt from
    // the markers on every read; otherwise it is never rebuilt.
    petri::Borders Borders() const;
    bool InZone(Vec3 position, float offset) const { return Borders().IsInBorders(position, offset); }
    // Clamped into the rectangle; the offset has no effect.
    Vec3 GetClosestPositionToZone(Vec3 position, float /*offset*/) const {
        return Borders().GetPositionWithinBorders(position);
    }
    // Points back into the arena at an edge (a unit axis) or near a corner (toward Center, not
    // normalised, so it dominates); zero elsewhere. A position outside is first clamped onto an edge.
    Vec3 GetVectorAwayFromBorder(Vec3 position) const;

private:
    // The corners where the markers stand now, which may differ from the cache once they moved.
    std::array<Vec2, 4> MarkerCorners(const petri::Borders& cached) const;

    Ref<Transform> _lowerRight;
    Ref<Transform> _upperLeft;
    mutable petri::Borders _borders;
};

}  // namespace petri

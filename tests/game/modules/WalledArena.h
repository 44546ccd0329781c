/*
 * Builds the arena out of two corner markers and four box walls, and returns the borders that link
 * the corners.
 */
#pragma once
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "game/enemies/ArenaBorders.h"

namespace petri::test {

// A square arena of half-size 16 walled in on the "Wall" layer, for the wave rigs.
inline ArenaBorders& WalledArena() {
    const auto wall = [](Vec3 centre, Vec3 size) {
        auto& object = GameObject::Create("Wall");
        object.SetLayer(12);
        object.transform().SetPosition(centre);
        object.AddComponent<BoxCollider>().size = size;
    };
    auto& upperLeft = GameObject::Create("UpperLeft").transform();
    auto& lowerRight = GameObject::Create("LowerRight").transform();
    // The upper left corner has the smaller x and the larger z.
    upperLeft.SetPosition({-16, 0, 16});
    lowerRight.SetPosition({16, 0, -16});
    for (const float side : {-1.0f, 1.0f}) {
        // A wall 1 thick centred at 16.5 has its inner face at 16, right on the border. The length
        // of 34 is 32 plus a wall's thickness at both ends, which closes the corners.
        wall({side * 16.5f, 0, 0}, {1, 2, 34});
        wall({0, 0, side * 16.5f}, {34, 2, 1});
    }
    return GameObject::Create("Arena").AddComponent<ArenaBorders>(upperLeft, lowerRight);
}

}  // namespace petri::test

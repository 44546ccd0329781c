#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace petri {

inline constexpr int kLayerCount = 32;

// The project's physics layers by index; unnamed layers are empty. The game relies on enemies'
// hit colliders being on "Enemy" (8).
inline constexpr std::array<std::string_view, kLayerCount> kPhysicsLayerNames = {
    "Default", "", "Ignore Raycast", "", "", "UI", "", "", "Enemy", "Train", "Wagon", "Pickup", "Wall", "Bullet",
};

// A layer mask selecting every layer.
inline constexpr int kAllLayers = ~0;

// The mask bit of a layer; layers outside the table have none, so no mask ever selects them.
constexpr std::uint32_t LayerBit(int layer) { return layer >= 0 && layer < kLayerCount ? 1u << layer : 0u; }

}  // namespace petri

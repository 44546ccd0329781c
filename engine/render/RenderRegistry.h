#pragma once
#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/World.h"

namespace petri {

class Camera;
class FollowCamera;
class Light;
class MeshRenderer;
class SpriteRenderer;
class TrailRenderer;
class ParticleSystem;
class Outline;
class FloorRenderer;

// The drawable components that are enabled and active, kept by the components themselves. It
// exists headless too (it is only lists), so the components work as data without GL.
class RenderRegistry : public WorldService {
public:
    template <class T>
    std::vector<T*>& List() {
        if constexpr (std::is_same_v<T, Camera>) return _cameras;
        else if constexpr (std::is_same_v<T, FollowCamera>) return _followCameras;
        else if constexpr (std::is_same_v<T, Light>) return _lights;
        else if constexpr (std::is_same_v<T, MeshRenderer>) return _meshes;
        else if constexpr (std::is_same_v<T, SpriteRenderer>) return _sprites;
        else if constexpr (std::is_same_v<T, TrailRenderer>) return _trails;
        else if constexpr (std::is_same_v<T, ParticleSystem>) return _particles;
        else if constexpr (std::is_same_v<T, Outline>) return _outlines;
        else {
            static_assert(std::is_same_v<T, FloorRenderer>);
            return _floors;
        }
    }
    template <class T>
    void Add(T& component) {
        List<T>().push_back(&component);
    }
    template <class T>
    void Remove(T& component) {
        auto& list = List<T>();
        if (const auto it = std::find(list.begin(), list.end(), &component); it != list.end()) list.erase(it);
    }

    // Seeds for effects and sprite shapes: they vary, the game's random stream stays untouched, and
    // the same game seed still gives the same pictures.
    std::uint32_t NextVisualSeed() { return Random::Seed() ^ (++_visualSeeds * 0x9E3779B9u); }

    static RenderRegistry& Current() { return World::Instance().Service<RenderRegistry>(); }

private:
    std::vector<Camera*> _cameras;
    std::vector<FollowCamera*> _followCameras;
    std::vector<Light*> _lights;
    std::vector<MeshRenderer*> _meshes;
    std::vector<SpriteRenderer*> _sprites;
    std::vector<TrailRenderer*> _trails;
    std::vector<ParticleSystem*> _particles;
    std::vector<Outline*> _outlines;
    std::vector<FloorRenderer*> _floors;
    std::uint32_t _visualSeeds = 0;
};

}  // namespace petri

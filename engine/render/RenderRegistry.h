#pragma once
#include <cstdint>
#include <type_traits>
#include <unordered_map>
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
    // In the order they were enabled: draw order among equals follows it.
    template <class T>
    const std::vector<T*>& List() {
        Slots<T>& slots = SlotsOf<T>();
        if (slots.gaps) slots.Close();
        return slots.items;
    }
    template <class T>
    void Add(T& component) {
        Slots<T>& slots = SlotsOf<T>();
        if (slots.at.try_emplace(&component, slots.items.size()).second) slots.items.push_back(&component);
    }
    // Leaves a gap, closed when the list is next read or once half of it is gaps: a swarm whose
    // germs die by the dozen each step would otherwise shift the whole list for every renderer.
    template <class T>
    void Remove(T& component) {
        Slots<T>& slots = SlotsOf<T>();
        const auto it = slots.at.find(&component);
        if (it == slots.at.end()) return;
        slots.items[it->second] = nullptr;
        slots.at.erase(it);
        if (++slots.gaps > slots.items.size() / 2) slots.Close();
    }

    // Seeds for effects and sprite shapes: they vary, the game's random stream stays untouched, and
    // the same game seed still gives the same pictures.
    std::uint32_t NextVisualSeed() { return Random::Seed() ^ (++_visualSeeds * 0x9E3779B9u); }

    static RenderRegistry& Current() { return World::Instance().Service<RenderRegistry>(); }

private:
    template <class T>
    struct Slots {
        std::vector<T*> items;
        std::unordered_map<const T*, std::size_t> at;
        std::size_t gaps = 0;

        void Close() {
            std::size_t kept = 0;
            for (std::size_t i = 0; i < items.size(); ++i) {
                T* item = items[i];
                if (!item) continue;
                if (kept != i) {
                    at[item] = kept;
                    items[kept] = item;
                }
                ++kept;
            }
            items.resize(kept);
            gaps = 0;
        }
    };

    template <class T>
    Slots<T>& SlotsOf() {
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

    Slots<Camera> _cameras;
    Slots<FollowCamera> _followCameras;
    Slots<Light> _lights;
    Slots<MeshRenderer> _meshes;
    Slots<SpriteRenderer> _sprites;
    Slots<TrailRenderer> _trails;
    Slots<ParticleSystem> _particles;
    Slots<Outline> _outlines;
    Slots<FloorRenderer> _floors;
    std::uint32_t _visualSeeds = 0;
};

}  // namespace petri

#pragma once
#include <cstdint>
#include <random>

#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"

namespace petri {

// A generator of its own, for code that makes a fresh seeded generator (the shuffles).
class SystemRandom {
public:
    explicit SystemRandom(std::uint32_t seed) : _engine(seed) {}
    // A number in [0, n); 0 when n <= 0.
    int Next(int n);
    // A number in [min, max); min when max <= min.
    int Next(int min, int max);
    double NextDouble();

private:
    std::mt19937 _engine;
};

// The one seeded source of randomness of the whole game: the same seed gives the same run.
class Random {
public:
    static void InitState(std::uint32_t seed);
    static std::uint32_t Seed();

    // An integer in [min, max): max is exclusive; min when max <= min.
    static int Range(int min, int max);
    // A float in [min, max]: both ends inclusive.
    static float Range(float min, float max);
    // A float in [0, 1], inclusive.
    static float Value();
    static Vec2 InsideUnitCircle();
    static Vec3 InsideUnitSphere();
    static Vec3 OnUnitSphere();
    // A seed for a fresh generator, drawn from the game's stream so it repeats with the game seed.
    static std::uint32_t NextSeed();

private:
    static std::uint32_t Next32();
};

}  // namespace petri

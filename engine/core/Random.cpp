/*
 * Draws numbers, points and directions from 32-bit Mersenne Twister engines. SystemRandom draws on
 * _engine, whereas the Random functions share one static engine, so each draw there shifts the
 * results of later ones. InitState restarts that shared sequence from a seed.
 */
#include "engine/core/Random.h"

#include <cmath>

namespace petri {
namespace {

struct RandomState {
    std::uint32_t seed = 1;
    std::mt19937 engine{1};
};

RandomState& State() {
    static RandomState state;
    return state;
}

// Uniform integer in [0, span) without modulo bias.
std::uint32_t Below(std::mt19937& engine, std::uint32_t span) {
    // The product's high 32 bits stay below span: a draw of 0x80000000 with span 6 gives 3.
    const std::uint64_t product = static_cast<std::uint64_t>(engine()) * span;
    return static_cast<std::uint32_t>(product >> 32);
}

}  // namespace

int SystemRandom::Next(int n) { return n <= 0 ? 0 : static_cast<int>(Below(_engine, static_cast<std::uint32_t>(n))); }

int SystemRandom::Next(int min, int max) {
    if (max <= min) return min;
    // Widened to 64 bits because max - min can exceed an int.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Below(_engine, span)));
}

// 27 bits over 2^27, so 0 is possible but 1 is not.
double SystemRandom::NextDouble() { return static_cast<double>(_engine() >> 5) / static_cast<double>(1u << 27); }

void Random::InitState(std::uint32_t seed) {
    State().seed = seed;
    State().engine.seed(seed);
}

std::uint32_t Random::Seed() { return State().seed; }
std::uint32_t Random::Next32() { return State().engine(); }
std::uint32_t Random::NextSeed() { return Next32(); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Below(State().engine, span)));
}

float Random::Value() {
    // 24 bits fit a float exactly, and dividing by their largest value makes both 0 and 1
    // possible.
    constexpr std::uint32_t top = (1u << 24) - 1;
    return static_cast<float>(Next32() >> 8) / static_cast<float>(top);
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

Vec2 Random::InsideUnitCircle() {
    const float angle = Value() * 6.28318530718f;
    // The square root keeps density even: a quarter of draws land within radius 0.5, matching that
    // circle's share of the area.
    const float radius = std::sqrt(Value());
    return {std::cos(angle) * radius, std::sin(angle) * radius};
}

Vec3 Random::OnUnitSphere() {
    // Equal slices of z cover equal areas of a sphere, so an even z spreads points evenly.
    const float z = Range(-1.0f, 1.0f);
    const float angle = Value() * 6.28318530718f;
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

// The cube root does the same for volume: radius 0.5 comes from a Value() of 0.125.
Vec3 Random::InsideUnitSphere() { return OnUnitSphere() * std::cbrt(Value()); }

}  // namespace petri

#pragma once
#include <cmath>
#include <concepts>
#include <limits>
#include <type_traits>

namespace petri {

template <class T>
concept Arithmetic = std::is_arithmetic_v<T>;

// Scalar helpers with the conventions the game is written against: angles in degrees, clamped lerps,
// and Sign(0) == 1.
struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // The smallest positive float, not the machine epsilon.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // Mixed arguments take their common type, so Clamp(speed, 0, 1) stays a float and
    // Clamp(count, 0, 5) stays an int.
    template <Arithmetic V, Arithmetic L, Arithmetic H>
    static constexpr std::common_type_t<V, L, H> Clamp(V value, L min, H max) {
        using T = std::common_type_t<V, L, H>;
        const T v = value;
        if (v < static_cast<T>(min)) return static_cast<T>(min);
        if (v > static_cast<T>(max)) return static_cast<T>(max);
        return v;
    }
    static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    template <Arithmetic T, Arithmetic... Rest>
    static constexpr std::common_type_t<T, Rest...> Min(T first, Rest... rest) {
        std::common_type_t<T, Rest...> result = first;
        ((result = rest < result ? rest : result), ...);
        return result;
    }
    template <Arithmetic T, Arithmetic... Rest>
    static constexpr std::common_type_t<T, Rest...> Max(T first, Rest... rest) {
        std::common_type_t<T, Rest...> result = first;
        ((result = rest > result ? rest : result), ...);
        return result;
    }
    template <Arithmetic T>
    static constexpr T Abs(T value) { return value < 0 ? -value : value; }

    static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    static constexpr float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
    // Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
    static constexpr float InverseLerp(float a, float b, float value) {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }
    static constexpr float MoveTowards(float current, float target, float maxDelta) {
        if (Abs(target - current) <= maxDelta) return target;
        return current + Sign(target - current) * maxDelta;
    }

    // t wrapped into [0, length).
    static float Repeat(float t, float length) {
        return Clamp(t - std::floor(t / length) * length, 0.0f, length);
    }
    // t bounced back and forth between 0 and length.
    static float PingPong(float t, float length) {
        t = Repeat(t, length * 2.0f);
        return length - Abs(t - length);
    }
    // The shortest turn from current to target in degrees, in (-180, 180].
    static float DeltaAngle(float current, float target) {
        float delta = Repeat(target - current, 360.0f);
        if (delta > 180.0f) delta -= 360.0f;
        return delta;
    }
    static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
    // Like MoveTowards, but the long way round 360 is never taken; arriving returns target as given.
    static float MoveTowardsAngle(float current, float target, float maxDelta) {
        const float delta = DeltaAngle(current, target);
        if (-maxDelta < delta && delta < maxDelta) return target;
        return MoveTowards(current, current + delta, maxDelta);
    }

    static bool Approximately(float a, float b) {
        return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
    }

    // A critically damped spring toward target that never overshoots; velocity carries over
    // between calls. A zero time step leaves everything as it was.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                            float maxSpeed = Infinity) {
        if (deltaTime <= 0.0f) return current;
        smoothTime = Max(0.0001f, smoothTime);
        const float omega = 2.0f / smoothTime;
        const float x = omega * deltaTime;
        const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
        const float maxChange = maxSpeed * smoothTime;
        const float change = Clamp(current - target, -maxChange, maxChange);
        const float reachable = current - change;
        const float temp = (velocity + omega * change) * deltaTime;
        velocity = (velocity - omega * temp) * decay;
        float output = reachable + (change + temp) * decay;
        if ((target - current > 0.0f) == (output > target)) {
            output = target;
            velocity = 0.0f;
        }
        return output;
    }

    // Halves go to the even neighbour (2.5 -> 2, 3.5 -> 4).
    static int RoundToInt(float f) { return ToInt(std::nearbyint(static_cast<double>(f))); }
    static int FloorToInt(float f) { return ToInt(std::floor(static_cast<double>(f))); }
    static int CeilToInt(float f) { return ToInt(std::ceil(static_cast<double>(f))); }

private:
    // Out-of-range and NaN inputs saturate instead of being undefined.
    static int ToInt(double whole) {
        if (std::isnan(whole)) return 0;
        return static_cast<int>(Clamp(whole, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }
};

}  // namespace petri

/*
 * Four-float colour value with componentwise arithmetic, blending and hex parsing, usable in
 * constant expressions. The operators return new values and treat alpha like the other channels,
 * so scaling or adding colours changes opacity too; WithAlpha sets it separately afterwards. Lerp
 * clamps t and passes it to LerpUnclamped, while FromHex reads digit pairs through HexDigit.
 */
#pragma once
#include <optional>
#include <string_view>

#include "engine/core/Mathf.h"

namespace petri {

// A linear RGBA colour, each channel nominally in [0, 1]; arithmetic does not clamp.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color Blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    // A warm yellow (255, 235, 4), not pure (1, 1, 0).
    static constexpr Color Yellow() { return {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    // Transparent black, so blending it halfway to White gives (0.5, 0.5, 0.5, 0.5), a half-opaque
    // grey.
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator/(float s) const { return {r / s, g / s, b / s, a / s}; }
    friend constexpr Color operator*(float s, Color c) { return c * s; }
    constexpr bool operator==(const Color&) const = default;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    static constexpr Color LerpUnclamped(Color from, Color to, float t) { return from + (to - from) * t; }
    static constexpr Color Lerp(Color from, Color to, float t) { return LerpUnclamped(from, to, Mathf::Clamp01(t)); }

    // "#RRGGBB" or "#RRGGBBAA", either case; anything else gives nullopt.
    static constexpr std::optional<Color> FromHex(std::string_view text) {
        // A length of 7 or 9 with the '#' leaves an even count of digits, so text[i + 1] below
        // stays in range.
        if (text.empty() || text.front() != '#' || (text.size() != 7 && text.size() != 9)) return std::nullopt;
        // Alpha keeps this 1 when only six digits follow.
        float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
        for (std::size_t i = 1; i < text.size(); i += 2) {
            const int high = HexDigit(text[i]);
            const int low = HexDigit(text[i + 1]);
            if (high < 0 || low < 0) return std::nullopt;
            // i runs 1, 3, 5, 7, so i / 2 picks channels 0 to 3. "80" gives 8 * 16 + 0 = 128,
            // stored as 128 / 255, about 0.502.
            channels[i / 2] = static_cast<float>(high * 16 + low) / 255.0f;
        }
        return Color{channels[0], channels[1], channels[2], channels[3]};
    }

private:
    static constexpr int HexDigit(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }
};

}  // namespace petri

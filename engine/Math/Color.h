/*
 * Provides a colour with float channels for arithmetic and one with byte channels for compact,
 * exact values. Conversion to bytes clamps and rounds, while conversion back divides by 255, so a
 * byte colour survives the round trip unchanged. Arithmetic on the float type does not clamp its
 * results; values outside the range are cut only on the way to bytes.
 */
#pragma once
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// Declared ahead because Color names it as a return type before its definition.
struct Color32;

// A colour with float channels in [0, 1].
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    // The green and blue channels are 235/255 and 4/255, so this is not the pure mix of red and
    // green.
    static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }

    // Works channel by channel, alpha included: tinting with an alpha of 0.5 also halves the
    // opacity.
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr bool operator==(const Color&) const = default;

    static constexpr Color Lerp(Color x, Color y, float t) {
        // t is held to [0, 1], so the result never goes past either end colour.
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }

    // "#RRGGBB" or "#RRGGBBAA"; nothing for anything else.
    static std::optional<Color> FromHex(std::string_view hex);
    Color32 ToColor32() const;
};

// A colour with 8-bit channels; float channels convert by rounding to nearest (0.2 -> 51).
struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_ = 255)
        : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color32&) const = default;

    static std::uint8_t ToByte(float v) {
        // Clamping has to come before the cast: 1.2 would otherwise round to 306, which wraps to
        // 50 in a byte.
        v = v < 0 ? 0 : (v > 1 ? 1 : v);
        return static_cast<std::uint8_t>(std::lround(v * 255.0f));
    }
    static Color32 FromColor(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }
    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

// Defined down here because the body needs the complete Color32.
inline Color32 Color::ToColor32() const { return Color32::FromColor(*this); }

}  // namespace engine

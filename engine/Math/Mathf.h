/*
 * Small float helpers for clamping, interpolation, rounding and cyclic values. They are free
 * functions without shared state, and the interpolating ones build on Clamp01 to hold their factor
 * in range. Angles passed to Sin and Cos are in radians, so degrees need Deg2Rad first.
 */
#pragma once
#include <algorithm>
#include <cmath>

namespace engine::Mathf {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;

// Expects lo <= hi; with the bounds swapped, a value below lo still returns lo.
constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// The inverse of Lerp: for 10, 20 and 15 it gives 0.5. Equal ends return 0 instead of dividing by
// zero, and a > b works too.
inline float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
inline float MoveTowards(float current, float target, float maxDelta) {
    // Returning the target itself once it is within reach prevents overshoot and leaves no
    // rounding remainder.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
// Halves go to the even neighbour.
inline int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
// Uses the same halves-to-even rule as RoundToInt: 0.5 gives 0, 1.5 gives 2 and 2.5 gives 2.
inline float Round(float v) { return std::nearbyint(v); }
inline int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
inline int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
inline float Sin(float v) { return std::sin(v); }
inline float Cos(float v) { return std::cos(v); }
inline float Abs(float v) { return std::fabs(v); }
inline bool Approximately(float a, float b) {
    // The tolerance is a millionth of the larger magnitude. The tiny fixed floor is needed because
    // the comparison is strict: without it, 0 would not be approximately equal to 0.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1.1754944e-38f * 8);
}
inline float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // The cubic 3t^2 - 2t^3 is flat at both ends: t = 0.25 becomes 0.1875 - 0.03125 = 0.15625.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}
inline float PingPong(float t, float length) {
    if (length <= 0) return 0;
    float r = std::fmod(t, length * 2.0f);
    // fmod keeps the sign of t, so a negative remainder is shifted into the cycle. With length 2,
    // t = -1 becomes 3, and the fold below returns 1.
    if (r < 0) r += length * 2.0f;
    return length - std::fabs(r - length);
}
inline float Repeat(float t, float length) {
    if (length <= 0) return 0;
    // floor makes negative input wrap upward: t = -1 with length 3 gives -1 + 3 = 2. The clamp
    // catches rounding that would land just outside the range.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

}  // namespace engine::Mathf

/*
 * A 3D float vector that converts implicitly to and from Vec2, so both can be mixed in calls.
 * Going to 2D drops z and coming back sets it to 0, so a round trip flattens the vector. Length,
 * distance and equality here do include z.
 */
#pragma once
#include <cmath>

#include "engine/Math/Vec2.h"

namespace engine {

struct Vec3 {
    float x = 0, y = 0, z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: a 2D point is a 3D point on the plane

    static constexpr Vec3 zero() { return {0, 0, 0}; }
    static constexpr Vec3 one() { return {1, 1, 1}; }

    constexpr Vec2 xy() const { return {x, y}; }
    // Happens without a cast: passing (1, 2, 5) to a function that takes a Vec2 hands over (1, 2),
    // so a Vec2 distance ignores depth.
    constexpr operator Vec2() const { return {x, y}; }  // NOLINT: the UI lives in the plane

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr bool operator==(const Vec3&) const = default;

    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    static constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) {
        // Clamped as in Vec2::Lerp, so t = 1.5 returns the end point b.
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).magnitude(); }
};

constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }

}  // namespace engine

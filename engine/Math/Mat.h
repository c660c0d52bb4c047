#pragma once
#include <cmath>

#include "engine/Math/Vec2.h"

namespace engine {

// A 2D affine transform: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Mat {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Mat Identity() { return {}; }
    static constexpr Mat Translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static constexpr Mat Scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    // Counter-clockwise by degrees.
    static Mat Rotate(float degrees) {
        if (degrees == 0) return {};  // the usual case, without the trigonometry
        double r = degrees * 3.14159265358979323846 / 180.0;
        float cs = static_cast<float>(std::cos(r)), sn = static_cast<float>(std::sin(r));
        return {cs, sn, -sn, cs, 0, 0};
    }
    // Translate * Rotate * Scale, the order of a transform's own placement.
    static Mat TRS(Vec2 t, float degrees, Vec2 s) {
        Mat m = Rotate(degrees);
        m.a *= s.x; m.b *= s.x; m.c *= s.y; m.d *= s.y;
        m.tx = t.x; m.ty = t.y;
        return m;
    }

    constexpr Mat operator*(const Mat& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    constexpr Vec2 MultiplyPoint(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    constexpr Vec2 MultiplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    constexpr float Determinant() const { return a * d - b * c; }
    Mat Inverse() const {
        float det = Determinant();
        if (std::fabs(det) < 1e-12f) return Identity();
        float id = 1.0f / det;
        Mat r{d * id, -b * id, -c * id, a * id, 0, 0};
        r.tx = -(r.a * tx + r.c * ty);
        r.ty = -(r.b * tx + r.d * ty);
        return r;
    }
    // Rotation in degrees of the x axis.
    float RotationDegrees() const { return static_cast<float>(std::atan2(b, a) * 180.0 / 3.14159265358979323846); }
};

}  // namespace engine

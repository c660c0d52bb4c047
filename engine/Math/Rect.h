/*
 * Stores a rectangle as a corner and a size, and derives its centre, far corner and edges on each
 * call. Changing x or y therefore moves the whole rectangle, while changing the width or height
 * moves only the right or top edge.
 */
#pragma once
#include "engine/Math/Vec2.h"

namespace engine {

// An axis-aligned rectangle: x, y is the bottom-left corner (the UI is y-up).
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}

    constexpr Vec2 position() const { return {x, y}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {x + width, y + height}; }
    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    // All four edges count as inside, so a point on the edge shared by two neighbours is in both.
    // A rectangle of zero size contains just its corner, and one with a negative width or height
    // contains nothing.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine

#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Math/Color.h"
#include "engine/Math/Vec2.h"

namespace engine {
class Sprite;
}

namespace scenes::art {

// Paints simple pictures from shapes with smooth edges, for content drawn by code. Coordinates are
// pixels from the bottom-left (the UI is y-up); each shape is a signed distance (negative inside)
// and is laid over what is already there.
class PicturePainter {
public:
    using Shape = std::function<float(engine::Vec2)>;

    PicturePainter(int width, int height);

    void Paint(const Shape& shape, engine::Color color);

    // A free sprite over the whole picture, named `name`.
    engine::Sprite* ToSprite(const std::string& name) const;
    // The picture itself, bottom row first (for tools that use it directly: a video's frames).
    const std::vector<engine::Color>& pixels() const { return pixels_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Shapes.
    static Shape Circle(engine::Vec2 centre, float radius);
    // A rectangle with rounded corners, turned by `degrees` about its centre.
    static Shape RoundBox(engine::Vec2 centre, engine::Vec2 halfSize, float radius, float degrees = 0);
    // A thick line with round ends.
    static Shape Capsule(engine::Vec2 a, engine::Vec2 b, float radius);
    // The outline of a shape, `thickness` wide.
    static Shape Outline(Shape shape, float thickness);
    // A shape grown by `amount` on every side.
    static Shape Grow(Shape shape, float amount);

private:
    int width_, height_;
    std::vector<engine::Color> pixels_;
};

}  // namespace scenes::art

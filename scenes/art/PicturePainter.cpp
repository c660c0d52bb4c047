/*
 * Shapes are functions that return a signed distance, so they combine by plain arithmetic before
 * anything is drawn. Painting evaluates one shape at every pixel and blends its colour over a
 * float canvas that starts out transparent. The canvas becomes 8-bit colours when a sprite is made
 * from it.
 */
#include "scenes/art/PicturePainter.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/Ref.h"
#include "engine/Math/Mathf.h"
#include "engine/Media/Sprite.h"
#include "engine/Media/Texture2D.h"

namespace scenes::art {

using engine::Color;
using engine::Vec2;

PicturePainter::PicturePainter(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), Color::clear()) {}

void PicturePainter::Paint(const Shape& shape, Color color) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            // Samples the centre of the pixel, hence the half.
            const float d = shape(Vec2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
            // One pixel of soft edge.
            const float coverage = engine::Mathf::Clamp01(0.5f - d) * color.a;
            if (coverage <= 0) continue;
            Color& dst = pixels_[static_cast<std::size_t>(y * width_ + x)];
            const float outA = coverage + dst.a * (1 - coverage);
            if (outA <= 0) continue;
            // Colours are stored without alpha multiplied in, so the blend is divided by the new
            // alpha. White at half coverage on an empty pixel stays white with alpha 0.5 and does
            // not turn grey.
            auto mix = [&](float src, float d0) { return (src * coverage + d0 * dst.a * (1 - coverage)) / outA; };
            dst = Color{mix(color.r, dst.r), mix(color.g, dst.g), mix(color.b, dst.b), outA};
        }
    }
}

engine::Sprite* PicturePainter::ToSprite(const std::string& name) const {
    engine::Texture2D* tex = engine::Texture2D::Create(width_, height_, name);
    std::vector<engine::Color32> bytes(pixels_.size());
    std::transform(pixels_.begin(), pixels_.end(), bytes.begin(), [](const Color& c) { return c.ToColor32(); });
    tex->SetPixels32(bytes);
    tex->Apply();
    return engine::Sprite::Create(engine::Ref<engine::Texture2D>(tex), name);
}

PicturePainter::Shape PicturePainter::Circle(Vec2 centre, float radius) {
    return [=](Vec2 p) { return Vec2::Distance(p, centre) - radius; };
}

PicturePainter::Shape PicturePainter::RoundBox(Vec2 centre, Vec2 halfSize, float radius, float degrees) {
    // Negated because the sampled point is turned back into the box's own frame instead of turning
    // the box.
    const float a = -degrees * engine::Mathf::Deg2Rad;
    const float c = std::cos(a), s = std::sin(a);
    return [=](Vec2 p) {
        const Vec2 d = p - centre;
        // The absolute values fold all four quadrants into one, so a single corner is enough to
        // measure.
        const Vec2 local{std::fabs(d.x * c - d.y * s), std::fabs(d.x * s + d.y * c)};
        const Vec2 q{local.x - halfSize.x + radius, local.y - halfSize.y + radius};
        const Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
        return outside.magnitude() + std::min(std::max(q.x, q.y), 0.0f) - radius;
    };
}

PicturePainter::Shape PicturePainter::Capsule(Vec2 a, Vec2 b, float radius) {
    return [=](Vec2 p) {
        const Vec2 pa = p - a, ba = b - a;
        // The position along the line, held between its ends, which makes the ends round. The
        // small minimum avoids dividing by zero when a equals b; the shape is then a circle.
        const float h = engine::Mathf::Clamp01(Vec2::Dot(pa, ba) / std::max(Vec2::Dot(ba, ba), 1e-6f));
        return (pa - ba * h).magnitude() - radius;
    };
}

PicturePainter::Shape PicturePainter::Outline(Shape shape, float thickness) {
    // The absolute distance is zero on the edge, so half the thickness falls on either side of it.
    return [shape = std::move(shape), thickness](Vec2 p) { return std::fabs(shape(p)) - thickness / 2; };
}

PicturePainter::Shape PicturePainter::Grow(Shape shape, float amount) {
    return [shape = std::move(shape), amount](Vec2 p) { return shape(p) - amount; };
}

}  // namespace scenes::art

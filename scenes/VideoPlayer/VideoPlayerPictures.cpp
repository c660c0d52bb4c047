/*
 * Paints the video screen's symbols from simple shapes, with a signed-distance triangle added for
 * play signs and the arrowhead. The public functions pass a name, a pixel size and a paint
 * function to CachedPicture. Shapes are painted in order, later ones over earlier ones, so
 * backgrounds and rims come first.
 */
#include "scenes/VideoPlayer/VideoPlayerPictures.h"

#include <algorithm>
#include <cmath>

#include "engine/Media/Sprite.h"
#include "scenes/art/CachedPicture.h"
#include "scenes/art/PicturePainter.h"

namespace scenes::art {

using engine::Color;
using engine::Ref;
using engine::Sprite;
using engine::Vec2;
using P = PicturePainter;

namespace {

const Color kWhite{1, 1, 1, 1};
const Color kScreenPink{0.92f, 0.40f, 0.62f, 1};
const Color kFrame{0.22f, 0.20f, 0.30f, 1};

// Its sign tells on which side of a the vector b lies, and Triangle relies on that sign alone.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// A filled triangle as a signed distance: negative inside.
P::Shape Triangle(Vec2 a, Vec2 b, Vec2 c) {
    // Captures the corners by value, since the shape is used after this function returns.
    return [=](Vec2 p) {
        auto edge = [&](Vec2 from, Vec2 to) {
            const Vec2 e{to.x - from.x, to.y - from.y};
            const Vec2 w{p.x - from.x, p.y - from.y};
            // Clamping keeps the nearest point on the edge itself. From (0,0) to (10,0), the point
            // (13,4) gives 1.3, clamped to 1, and a distance of 5. The two ends must differ, as
            // the squared length is the divisor.
            const float t = std::clamp((w.x * e.x + w.y * e.y) / (e.x * e.x + e.y * e.y), 0.0f, 1.0f);
            const Vec2 d{w.x - e.x * t, w.y - e.y * t};
            return std::sqrt(d.x * d.x + d.y * d.y);
        };
        const float dist = std::min({edge(a, b), edge(b, c), edge(c, a)});
        // Multiplying by the triangle's own turning direction lets the corners come in either
        // order: PlaySign lists them clockwise, the arrowhead in VideoSiteIcon counter-clockwise.
        const float s = Cross({b.x - a.x, b.y - a.y}, {c.x - a.x, c.y - a.y});
        const bool inside = Cross({b.x - a.x, b.y - a.y}, {p.x - a.x, p.y - a.y}) * s >= 0 &&
                            Cross({c.x - b.x, c.y - b.y}, {p.x - b.x, p.y - b.y}) * s >= 0 &&
                            Cross({a.x - c.x, a.y - c.y}, {p.x - c.x, p.y - c.y}) * s >= 0;
        return inside ? -dist : dist;
    };
}

// Reaches 0.42 of the size to the left of centre and 0.5 to the right; size 92 at x 70 spans about
// 31 to 116.
void PlaySign(P& p, Vec2 centre, float size, Color color) {
    p.Paint(Triangle({centre.x - size * 0.42f, centre.y - size * 0.5f}, {centre.x - size * 0.42f, centre.y + size * 0.5f},
                     {centre.x + size * 0.5f, centre.y}),
            color);
}

}  // namespace

Ref<Sprite> VideoMenuPicture() {
    return CachedPicture("video_menu", 256, 256, [](P& p) {
        // A little television on its stand, a play sign on the screen.
        p.Paint(P::Capsule({96, 40}, {80, 14}, 7), kFrame);
        p.Paint(P::Capsule({160, 40}, {176, 14}, 7), kFrame);
        p.Paint(P::RoundBox({128, 132}, {118, 92}, 26), kFrame);
        p.Paint(P::RoundBox({128, 132}, {100, 74}, 16), Color{0.99f, 0.86f, 0.92f, 1});
        p.Paint(P::Circle({128, 132}, 50), kScreenPink);
        PlaySign(p, {136, 132}, 52, kWhite);
    });
}

Ref<Sprite> VideoPlayIcon() {
    return CachedPicture("video_play", 128, 128, [](P& p) { PlaySign(p, {70, 64}, 92, kWhite); });
}

Ref<Sprite> VideoPauseIcon() {
    return CachedPicture("video_pause", 128, 128, [](P& p) {
        p.Paint(P::RoundBox({42, 64}, {15, 44}, 6), kWhite);
        p.Paint(P::RoundBox({86, 64}, {15, 44}, 6), kWhite);
    });
}

Ref<Sprite> VideoStopIcon() {
    return CachedPicture("video_stop", 128, 128, [](P& p) { p.Paint(P::RoundBox({64, 64}, {40, 40}, 8), kWhite); });
}

Ref<Sprite> VideoMutedCross() {
    return CachedPicture("video_muted_cross", 128, 128, [](P& p) {
        const Color red{0.85f, 0.18f, 0.20f, 1};
        // Both wide white strokes come before the red ones. Painted stroke by stroke, the second
        // white one would cut through the first red one.
        p.Paint(P::Capsule({22, 22}, {106, 106}, 12), kWhite);
        p.Paint(P::Capsule({22, 106}, {106, 22}, 12), kWhite);
        p.Paint(P::Capsule({22, 22}, {106, 106}, 8), red);
        p.Paint(P::Capsule({22, 106}, {106, 22}, 8), red);
    });
}

Ref<Sprite> VideoSiteIcon() {
    return CachedPicture("video_site", 160, 128, [](P& p) {
        p.Paint(P::RoundBox({70, 58}, {62, 46}, 14), kWhite);
        p.Paint(P::RoundBox({70, 58}, {52, 36}, 9), Color{0.85f, 0.15f, 0.20f, 1});
        PlaySign(p, {74, 58}, 38, kWhite);
        // The arrow out, up and to the right.
        p.Paint(P::Capsule({118, 92}, {150, 120}, 7), kWhite);
        // The right-angled corner is the tip, and it covers the end of the shaft.
        p.Paint(Triangle({154, 124}, {126, 124}, {154, 96}), kWhite);
    });
}

}  // namespace scenes::art

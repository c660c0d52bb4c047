#include "scenes/MazeSafePlace/SafePlacePictures.h"

#include <algorithm>
#include <cmath>

#include "engine/Media/Sprite.h"
#include "scenes/art/CachedPicture.h"
#include "scenes/art/PicturePainter.h"

namespace scenes::art {

using engine::Color;
using engine::Vec2;
using P = PicturePainter;

namespace {

const Color kGrass{0.56f, 0.80f, 0.42f, 1};
const Color kGrassDark{0.45f, 0.70f, 0.34f, 1};
const Color kHill{0.36f, 0.64f, 0.30f, 1};
const Color kHillTop{0.30f, 0.56f, 0.25f, 1};
const Color kPath{0.93f, 0.84f, 0.62f, 1};
const Color kRiver{0.22f, 0.52f, 0.86f, 1};
const Color kRiverLight{0.55f, 0.78f, 0.98f, 1};
const Color kMud{0.66f, 0.55f, 0.38f, 1};
const Color kSand{0.97f, 0.88f, 0.62f, 1};
const Color kSea{0.18f, 0.58f, 0.82f, 1};

// A band whose middle line wanders in x as y goes: the river.
P::Shape WavyBand(float x0, float amplitude, float period, float halfWidth) {
    return [=](Vec2 p) {
        const float mid = x0 + amplitude * std::sin(p.y / period * 6.2831853f);
        return std::abs(p.x - mid) - halfWidth;
    };
}

// The map is 520 x 200 pixels, shown about three times that size (1560 x 590 units); a point of
// the map in units from its centre is at about ((x + 780) / 3, (y + 300) / 3) here.
Vec2 At(float x, float y) { return {(x + 780) / 3, (y + 300) / 3}; }

void PaintMap(P& p) {
    p.Paint(P::RoundBox({260, 100}, {260, 100}, 0), kGrass);
    // Darker tufts of grass here and there.
    for (Vec2 c : {Vec2{150, 40}, Vec2{210, 150}, Vec2{300, 60}, Vec2{120, 170}, Vec2{340, 120}}) {
        p.Paint(P::Circle(c, 9), kGrassDark);
    }
    // The hill in the top-right corner, in two steps up to its flat top.
    p.Paint(P::Circle(At(560, 330), 120), kHill);
    p.Paint(P::Circle(At(560, 330), 78), kHillTop);
    // The beach and the sea in the bottom-right corner.
    p.Paint(P::Circle(At(800, -420), 150), kSand);
    p.Paint(P::Circle(At(800, -420), 112), kSea);
    for (float r : {70.0f, 95.0f}) p.Paint(P::Outline(P::Circle(At(800, -420), r), 1.5f), kRiverLight);
    // The river along the left side, with its muddy banks and ripples.
    p.Paint(WavyBand(At(-680, 0).x, 6, 120, 38), kMud);
    p.Paint(WavyBand(At(-680, 0).x, 6, 120, 31), kRiver);
    for (float y : {25.0f, 70.0f, 115.0f, 160.0f}) {
        const float x = At(-680, 0).x + 6 * std::sin(y / 120 * 6.2831853f);
        p.Paint(P::Capsule({x - 10, y}, {x + 6, y + 2}, 1.5f), kRiverLight);
    }
    // Flood water already spreading from the river.
    p.Paint(P::RoundBox(At(-560, -200), {16, 7}, 7), kRiver);
    p.Paint(P::RoundBox(At(-590, 120), {12, 6}, 6), kRiver);
    // The paths from the houses to every place: the child has to choose.
    const Vec2 home = At(-200, -150);
    for (Vec2 to : {At(-500, -40), At(-60, 110), At(430, -170), At(540, 150)}) {
        p.Paint(P::Capsule(home, to, 7), kPath);
    }
    p.Paint(P::Capsule(At(-420, -200), At(160, -200), 7), kPath);
}

void PaintChild(P& p) {
    // 96 x 128 pixels, facing right: backpack behind, one arm forward, legs apart.
    const Color skin{0.96f, 0.78f, 0.62f, 1};
    const Color hair{0.17f, 0.12f, 0.10f, 1};
    const Color shirt{0.95f, 0.35f, 0.30f, 1};
    const Color shorts{0.20f, 0.35f, 0.70f, 1};
    const Color pack{0.98f, 0.70f, 0.15f, 1};
    const Color shoe{0.25f, 0.20f, 0.20f, 1};
    p.Paint(P::Capsule({40, 40}, {30, 10}, 7), skin);  // the back leg
    p.Paint(P::Capsule({54, 40}, {66, 10}, 7), skin);  // the front leg
    p.Paint(P::RoundBox({28, 8}, {10, 5}, 4), shoe);
    p.Paint(P::RoundBox({70, 8}, {10, 5}, 4), shoe);
    p.Paint(P::RoundBox({26, 66}, {14, 20}, 6), pack);  // the backpack
    p.Paint(P::RoundBox({47, 44}, {17, 9}, 4), shorts);
    p.Paint(P::RoundBox({47, 66}, {17, 19}, 8), shirt);
    p.Paint(P::Capsule({54, 72}, {74, 56}, 6), skin);  // the arm swinging forward
    p.Paint(P::Circle({50, 102}, 22), skin);           // the head
    p.Paint([](Vec2 q) { return std::max(std::hypot(q.x - 46, q.y - 106) - 23, 104 - q.y); }, hair);
    p.Paint(P::Circle({30, 100}, 9), hair);
    p.Paint(P::Circle({62, 104}, 3.5f), Color{0.16f, 0.12f, 0.12f, 1});  // the eye, looking ahead
    p.Paint(P::Capsule({60, 92}, {67, 94}, 1.8f), Color{0.70f, 0.25f, 0.25f, 1});
    p.Paint(P::Circle({56, 95}, 4), Color{0.98f, 0.55f, 0.58f, 0.55f});
}

void PaintShelter(P& p) {
    // 160 x 140 pixels: a wide tent with an open door and a flag on a pole.
    const Color tent{0.95f, 0.95f, 0.98f, 1};
    const Color edge{0.25f, 0.45f, 0.75f, 1};
    const Color door{0.20f, 0.30f, 0.50f, 1};
    auto tri = [](Vec2 a, Vec2 b, Vec2 c) {
        return [=](Vec2 q) {
            auto side = [&](Vec2 u, Vec2 v) {
                const Vec2 d = v - u;
                const float len = d.magnitude();
                return ((q.x - u.x) * d.y - (q.y - u.y) * d.x) / len;  // right of the edge: outside
            };
            return std::max({side(a, b), side(b, c), side(c, a)});
        };
    };
    p.Paint(P::Capsule({128, 10}, {128, 130}, 2.5f), Color{0.35f, 0.30f, 0.28f, 1});
    p.Paint(P::RoundBox({142, 120}, {14, 9}, 2), Color{0.90f, 0.25f, 0.25f, 1});
    // Corners counter-clockwise: the distance is negative inside.
    p.Paint(P::Grow(tri({10, 10}, {130, 10}, {70, 100}), 4), edge);
    p.Paint(tri({10, 10}, {130, 10}, {70, 100}), tent);
    p.Paint(tri({48, 10}, {92, 10}, {70, 60}), door);
}

void PaintPad(P& p) {
    p.Paint(P::Circle({128, 128}, 126), Color{1, 1, 1, 0.35f});
    p.Paint(P::Outline(P::Circle({128, 128}, 122), 6), Color{1, 1, 1, 0.85f});
    // Four soft arrows: the pad is pushed toward them.
    const Color arrow{1, 1, 1, 0.8f};
    for (int i = 0; i < 4; ++i) {
        const float a = static_cast<float>(i) * 1.5707963f;
        const Vec2 dir{std::cos(a), std::sin(a)};
        const Vec2 side{-dir.y, dir.x};
        const Vec2 tip = Vec2{128, 128} + dir * 104;
        p.Paint(P::Capsule(tip, tip - dir * 18 + side * 16, 5), arrow);
        p.Paint(P::Capsule(tip, tip - dir * 18 - side * 16, 5), arrow);
    }
}

void PaintKnob(P& p) {
    p.Paint(P::Circle({64, 60}, 60), Color{0.10f, 0.30f, 0.50f, 0.35f});
    p.Paint(P::Circle({64, 66}, 58), Color{0.10f, 0.62f, 0.62f, 1});
    p.Paint(P::Circle({56, 76}, 30), Color{0.35f, 0.80f, 0.78f, 1});
}

}  // namespace

engine::Ref<engine::Sprite> SafePlaceMapSprite() { return CachedPicture("safeplace_map", 520, 200, PaintMap); }
engine::Ref<engine::Sprite> SafePlaceChildSprite() { return CachedPicture("safeplace_child", 96, 128, PaintChild); }
engine::Ref<engine::Sprite> SafePlaceShelterSprite() {
    return CachedPicture("safeplace_shelter", 160, 140, PaintShelter);
}
engine::Ref<engine::Sprite> PlaceRingSprite() {
    return CachedPicture("safeplace_ring", 128, 128, [](P& p) {
        p.Paint(P::Circle({64, 64}, 62), Color{1, 1, 1, 0.22f});
        p.Paint(P::Outline(P::Circle({64, 64}, 59), 4), Color{1, 1, 1, 0.9f});
    });
}
engine::Ref<engine::Sprite> StickPadSprite() { return CachedPicture("stick_pad", 256, 256, PaintPad); }
engine::Ref<engine::Sprite> StickKnobSprite() { return CachedPicture("stick_knob", 128, 128, PaintKnob); }

engine::Ref<engine::Sprite> SafePlaceMenuPicture() {
    return CachedPicture("safeplace_menu", 256, 256, [](P& p) {
        // The hill with the tent on top, the water below, and an arrow up the slope.
        p.Paint(P::Circle({180, -40}, 190), kHill);
        p.Paint(P::Circle({180, -40}, 150), kHillTop);
        p.Paint(P::RoundBox({128, 20}, {128, 20}, 0), kRiver);
        p.Paint(P::Capsule({40, 40}, {150, 160}, 9), Color{1, 1, 1, 0.9f});
        p.Paint(P::Capsule({150, 160}, {120, 160}, 9), Color{1, 1, 1, 0.9f});
        p.Paint(P::Capsule({150, 160}, {150, 130}, 9), Color{1, 1, 1, 0.9f});
        p.Paint(P::Capsule({200, 150}, {200, 240}, 3), Color{0.35f, 0.30f, 0.28f, 1});
        p.Paint(P::RoundBox({222, 228}, {20, 12}, 3), Color{0.90f, 0.25f, 0.25f, 1});
    });
}

}  // namespace scenes::art

#include "scenes/MazeSpline/MazeSplinePictures.h"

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

constexpr Color kGrass{0.56f, 0.80f, 0.42f, 1};
constexpr Color kGrassDark{0.45f, 0.70f, 0.33f, 1};
constexpr Color kWater{0.30f, 0.60f, 0.92f, 1};
constexpr Color kWaterDeep{0.20f, 0.47f, 0.84f, 1};
constexpr Color kSand{0.97f, 0.89f, 0.66f, 1};
constexpr Color kHill{0.40f, 0.66f, 0.30f, 1};
constexpr Color kHillTop{0.52f, 0.76f, 0.38f, 1};
constexpr Color kFlagGreen{0.16f, 0.66f, 0.32f, 1};
constexpr Color kPole{0.45f, 0.32f, 0.22f, 1};

// Map units (from the map's centre, 1560 x 590) to the picture's pixels at half size.
Vec2 M(float x, float y) { return {(x + 780) / 2, (y + 295) / 2}; }

void PaintMap(P& p) {
    p.Paint(P::RoundBox(M(0, 0), {390, 148}, 0), kGrass);
    // Patches of darker grass so the ground is not flat.
    for (Vec2 at : {Vec2{-560, -60}, Vec2{-160, 180}, Vec2{120, -60}, Vec2{-300, 40}, Vec2{380, -40}}) {
        p.Paint(P::Circle(M(at.x, at.y), 30), kGrassDark);
    }
    // The hill in the top-right corner, in two steps.
    p.Paint(P::Circle(M(660, 330), 170), kHill);
    p.Paint(P::Circle(M(660, 330), 110), kHillTop);
    // The sea with its beach in the bottom-right corner.
    p.Paint(P::Circle(M(780, -295), 135), kSand);
    p.Paint(P::Circle(M(780, -295), 100), kWater);
    p.Paint(P::Circle(M(780, -295), 70), kWaterDeep);
    // The river across the top-left corner.
    p.Paint(P::Capsule(M(-820, 60), M(-460, 320), 26), kWater);
    p.Paint(P::Capsule(M(-820, 60), M(-460, 320), 12), kWaterDeep);
}

void PaintChild(P& p) {
    // 96 x 128: legs, body, arms, head with hair, a small backpack.
    const Color skin{0.93f, 0.74f, 0.58f, 1};
    const Color shirt{0.95f, 0.35f, 0.30f, 1};
    const Color shorts{0.22f, 0.32f, 0.62f, 1};
    const Color hair{0.20f, 0.14f, 0.10f, 1};
    const Color bag{0.98f, 0.62f, 0.18f, 1};
    p.Paint(P::Capsule({38, 10}, {40, 36}, 7), shorts);
    p.Paint(P::Capsule({58, 10}, {56, 36}, 7), shorts);
    p.Paint(P::RoundBox({32, 62}, {12, 20}, 6), bag);
    p.Paint(P::RoundBox({50, 60}, {20, 24}, 9), shirt);
    p.Paint(P::Capsule({62, 66}, {76, 52}, 6), skin);
    p.Paint(P::Circle({52, 100}, 20), skin);
    p.Paint(P::Circle({48, 108}, 18), hair);
    p.Paint(P::Circle({56, 98}, 15), skin);
    p.Paint(P::Circle({62, 102}, 2.5f), hair);
}

void PaintFlag(P& p) {
    // 128 x 160: the pole on a small mound, the flag blowing to the right.
    p.Paint(P::RoundBox({64, 10}, {40, 10}, 8), kGrassDark);
    p.Paint(P::Capsule({40, 14}, {40, 150}, 5), kPole);
    p.Paint(P::Circle({40, 152}, 7), Color{0.98f, 0.80f, 0.20f, 1});
    p.Paint(P::RoundBox({80, 120}, {38, 26}, 6, -6), kFlagGreen);
    p.Paint(P::Circle({80, 120}, 10), Color{1, 1, 1, 1});
}

void PaintPad(P& p) {
    // 256 x 256: a soft white disc with a rim and four small arrows pointing the ways to push.
    p.Paint(P::Circle({128, 128}, 126), Color{0.20f, 0.22f, 0.30f, 0.35f});
    p.Paint(P::Circle({128, 128}, 118), Color{1, 1, 1, 0.75f});
    const Color arrow{0.20f, 0.22f, 0.30f, 0.55f};
    for (Vec2 d : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}}) {
        const Vec2 tip = Vec2{128, 128} + d * 100;
        const Vec2 side{-d.y, d.x};
        p.Paint(P::Capsule(tip, tip - d * 18 + side * 14, 4), arrow);
        p.Paint(P::Capsule(tip, tip - d * 18 - side * 14, 4), arrow);
    }
}

void PaintKnob(P& p) {
    p.Paint(P::Circle({64, 64}, 62), Color{0.62f, 0.16f, 0.16f, 1});
    p.Paint(P::Circle({64, 64}, 55), Color{0.90f, 0.30f, 0.30f, 1});
    p.Paint(P::Circle({50, 80}, 16), Color{1, 1, 1, 0.45f});
}

void PaintMenu(P& p) {
    // 256 x 256: grass, the hill, a road from the bottom-left winding up to the flag.
    p.Paint(P::RoundBox({128, 128}, {128, 128}, 40), kGrass);
    p.Paint(P::Circle({210, 230}, 95), kHill);
    p.Paint(P::Circle({210, 230}, 60), kHillTop);
    const Color edge{0.36f, 0.36f, 0.40f, 1};
    const Color road{0.62f, 0.62f, 0.66f, 1};
    const Vec2 pts[] = {{20, 40}, {120, 70}, {80, 130}, {170, 160}, {200, 200}};
    for (int i = 0; i + 1 < 5; ++i) p.Paint(P::Capsule(pts[i], pts[i + 1], 17), edge);
    for (int i = 0; i + 1 < 5; ++i) p.Paint(P::Capsule(pts[i], pts[i + 1], 12), road);
    p.Paint(P::Capsule({200, 200}, {200, 246}, 3), kPole);
    p.Paint(P::RoundBox({218, 236}, {16, 11}, 3), kFlagGreen);
}

}  // namespace

Ref<Sprite> MazeSplineMapSprite() { return CachedPicture("mazespline_map", 780, 295, PaintMap); }
Ref<Sprite> MazeSplineChildSprite() { return CachedPicture("mazespline_child", 96, 128, PaintChild); }
Ref<Sprite> MazeSplineFlagSprite() { return CachedPicture("mazespline_flag", 128, 160, PaintFlag); }
Ref<Sprite> MazeSplinePadSprite() { return CachedPicture("mazespline_pad", 256, 256, PaintPad); }
Ref<Sprite> MazeSplineKnobSprite() { return CachedPicture("mazespline_knob", 128, 128, PaintKnob); }
Ref<Sprite> MazeSplineMenuPicture() { return CachedPicture("mazespline_menu", 256, 256, PaintMenu); }

}  // namespace scenes::art

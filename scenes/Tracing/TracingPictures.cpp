#include "scenes/Tracing/TracingPictures.h"

#include "engine/Media/Sprite.h"
#include "scenes/art/CachedPicture.h"
#include "scenes/art/PicturePainter.h"

namespace scenes::art {

using engine::Color;
using engine::Vec2;
using P = PicturePainter;

namespace {

constexpr Color kWhite{1, 1, 1, 1};

// A shaft with a two-stroke head at its left (dir -1) or right (dir 1) end.
void PaintArrow(P& p, float dir) {
    const float tip = 64 + dir * 42;
    p.Paint(P::Capsule({64 - dir * 40, 64}, {tip, 64}, 11), kWhite);
    p.Paint(P::Capsule({tip, 64}, {tip - dir * 30, 94}, 11), kWhite);
    p.Paint(P::Capsule({tip, 64}, {tip - dir * 30, 34}, 11), kWhite);
}

}  // namespace

engine::Ref<engine::Sprite> TracingMenuPicture() {
    return CachedPicture("tracing_menu", 256, 256, [](P& p) {
        const Color letter{0.84f, 0.76f, 0.96f, 1};
        const Color paint{0.2f, 0.8f, 0.4f, 1};
        p.Paint(P::RoundBox({128, 128}, {116, 116}, 30), kWhite);
        // A bowl with a dot below it, the shape of the letter Ba, pale, its right half traced in green.
        p.Paint(P::Capsule({40, 170}, {58, 108}, 18), letter);
        p.Paint(P::Capsule({58, 108}, {198, 108}, 18), letter);
        p.Paint(P::Capsule({198, 108}, {216, 170}, 18), letter);
        p.Paint(P::Circle({128, 56}, 18), letter);
        p.Paint(P::Capsule({216, 170}, {198, 108}, 12), paint);
        p.Paint(P::Capsule({198, 108}, {132, 108}, 12), paint);
        // The pencil, its point where the green stroke ends.
        p.Paint(P::Capsule({146, 134}, {200, 214}, 14), Color{0.98f, 0.72f, 0.20f, 1});
        p.Paint(P::Capsule({132, 112}, {146, 134}, 8), Color{0.96f, 0.84f, 0.62f, 1});
        p.Paint(P::Circle({132, 112}, 5), Color{0.25f, 0.22f, 0.30f, 1});
        p.Paint(P::Circle({202, 217}, 13), Color{0.95f, 0.55f, 0.65f, 1});
    });
}

engine::Ref<engine::Sprite> ArrowLeftPicture() {
    return CachedPicture("tracing_arrow_left", 128, 128, [](P& p) { PaintArrow(p, -1); });
}

engine::Ref<engine::Sprite> ArrowRightPicture() {
    return CachedPicture("tracing_arrow_right", 128, 128, [](P& p) { PaintArrow(p, 1); });
}

engine::Ref<engine::Sprite> EraserPicture() {
    return CachedPicture("tracing_eraser", 128, 128, [](P& p) {
        p.Paint(P::RoundBox({64, 64}, {46, 24}, 9, 30), kWhite);
        p.Paint(P::RoundBox({64, 64}, {42, 20}, 7, 30), Color{0.97f, 0.62f, 0.72f, 1});
        // The sleeve over its back half.
        p.Paint(P::RoundBox({82, 74}, {22, 20}, 5, 30), Color{0.35f, 0.55f, 0.90f, 1});
        p.Paint(P::Capsule({14, 22}, {54, 22}, 4), kWhite);
    });
}

}  // namespace scenes::art

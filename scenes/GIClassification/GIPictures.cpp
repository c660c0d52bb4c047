/*
 * Paints the food sorting screen's card, cues and icons from simple shapes and hands them out as
 * sprites. Each public function gives CachedPicture a key, a pixel size and a painter. A painter
 * lays its shapes down in order, so a later shape covers an earlier one and a rim has to be
 * painted before its filling. A shape is a function from a point to a distance, negative inside,
 * with y pointing up. Keys must stay distinct between pictures, and a painter's coordinates must
 * suit the size passed beside its key.
 */
#include "scenes/GIClassification/GIPictures.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Math/Color.h"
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

constexpr int kCard = 256;
constexpr Color kCardEdge{0.74f, 0.86f, 0.72f, 1};
constexpr Color kCardFace{1, 1, 1, 1};
constexpr Color kWhite{1, 1, 1, 1};

void PaintCard(P& p) {
    // RoundBox takes a centre and half extents: 128 reaches the edges of the 256-pixel card, and
    // the face at 122 leaves a rim 6 pixels wide.
    p.Paint(P::RoundBox({128, 128}, {128, 128}, 36), kCardEdge);
    p.Paint(P::RoundBox({128, 128}, {122, 122}, 31), kCardFace);
}

// The lower half of a disc: a bowl seen from the side.
P::Shape Bowl(Vec2 centre, float radius) {
    return [centre, radius](Vec2 q) {
        // The larger of two distances gives the overlap: a point must lie in the disc and below
        // the centre line. For centre {128, 158} and radius 84, {128, 100} gives max(-26, -58) =
        // -26, inside; {128, 170} gives max(-72, 12) = 12, outside.
        const float disc = std::hypot(q.x - centre.x, q.y - centre.y) - radius;
        return std::max(disc, q.y - centre.y);
    };
}

// A bowl of rice porridge, heaped and steaming. The upper part of the card holds the picture; the
// name is written below it.
void PaintPorridge(P& p) {
    const Color bowlEdge{0.55f, 0.30f, 0.12f, 1};
    const Color bowl{0.93f, 0.55f, 0.25f, 1};
    const Color porridge{0.98f, 0.96f, 0.88f, 1};
    const Color steam{0.80f, 0.84f, 0.90f, 1};
    for (int i = 0; i < 3; ++i) {
        const float x = 96 + static_cast<float>(i) * 32;
        p.Paint(P::Capsule({x, 196}, {x + 8, 212}, 4), steam);
        p.Paint(P::Capsule({x + 8, 212}, {x, 228}, 4), steam);
    }
    p.Paint(P::RoundBox({128, 160}, {78, 14}, 14), porridge);
    p.Paint(P::Circle({108, 166}, 12), porridge);
    p.Paint(P::Circle({146, 168}, 10), porridge);
    // The bowl goes over the porridge and hides its lower part, so only the heap above the rim
    // shows. Growing the same shape by 5 first leaves a dark edge around it.
    p.Paint(P::Grow(Bowl({128, 158}, 84), 5), bowlEdge);
    p.Paint(Bowl({128, 158}, 84), bowl);
    p.Paint(P::RoundBox({128, 80}, {30, 8}, 4), bowlEdge);
    p.Paint(P::RoundBox({128, 130}, {60, 4}, 2), Color{1, 0.78f, 0.45f, 1});
}

// A slice of tempe (beans pressed in a block) beside a white cube of tofu.
void PaintTempeAndTofu(P& p) {
    const Color tempeEdge{0.62f, 0.46f, 0.22f, 1};
    const Color tempe{0.93f, 0.82f, 0.58f, 1};
    const Color bean{0.80f, 0.64f, 0.34f, 1};
    const Color tofuEdge{0.78f, 0.76f, 0.66f, 1};
    const Color tofu{1, 0.99f, 0.93f, 1};
    p.Paint(P::RoundBox({100, 150}, {70, 44}, 12, 8), tempeEdge);
    p.Paint(P::RoundBox({100, 150}, {64, 38}, 9, 8), tempe);
    const Vec2 beans[] = {{62, 146}, {84, 168}, {104, 140}, {124, 170}, {140, 150}, {80, 128}, {120, 124}};
    for (Vec2 b : beans) p.Paint(P::Circle(b, 7), bean);
    p.Paint(P::RoundBox({188, 130}, {40, 40}, 8), tofuEdge);
    p.Paint(P::RoundBox({188, 130}, {35, 35}, 6), tofu);
    p.Paint(P::RoundBox({180, 140}, {14, 3}, 2), Color{1, 1, 1, 0.9f});
}

// Blood sugar over time: two axes and a line that follows `height` (0..1 of the plot) across.
template <class F>
void PaintSugarLine(P& p, Color line, F height) {
    const Color axis{0.30f, 0.30f, 0.36f, 1};
    p.Paint(P::RoundBox({128, 80}, {124, 76}, 20), Color{1, 1, 1, 0.85f});
    p.Paint(P::Capsule({24, 20}, {24, 140}, 4), axis);
    p.Paint(P::Capsule({24, 20}, {236, 20}, 4), axis);
    constexpr int kSteps = 32;
    // Height 0 lands at y 28, just above the axis, and 1 at y 128, while t runs x from 32 to 228.
    // Each segment starts where the last one ended, so the line has no gaps.
    Vec2 last{32, 28 + 100 * height(0.0f)};
    for (int i = 1; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps;
        const Vec2 next{32 + 196 * t, 28 + 100 * height(t)};
        p.Paint(P::Capsule(last, next, 7), line);
        last = next;
    }
}

void PaintCheck(P& p) {
    p.Paint(P::Capsule({26, 70}, {54, 38}, 12), kWhite);
    p.Paint(P::Capsule({54, 38}, {104, 98}, 12), kWhite);
}

void PaintNext(P& p) {
    p.Paint(P::Capsule({24, 64}, {96, 64}, 11), kWhite);
    p.Paint(P::Capsule({96, 64}, {70, 94}, 11), kWhite);
    p.Paint(P::Capsule({96, 64}, {70, 34}, 11), kWhite);
}

void PaintMenu(P& p) {
    const Color plateEdge{0.80f, 0.86f, 0.80f, 1};
    p.Paint(P::Circle({128, 120}, 110), plateEdge);
    p.Paint(P::Circle({128, 120}, 98), kWhite);
    // An apple on the left.
    const Color apple{0.86f, 0.22f, 0.22f, 1};
    p.Paint(P::Circle({84, 118}, 34), apple);
    p.Paint(P::Circle({110, 118}, 30), apple);
    p.Paint(P::Capsule({98, 150}, {102, 170}, 4), Color{0.45f, 0.28f, 0.12f, 1});
    p.Paint(P::RoundBox({116, 166}, {14, 6}, 6, 25), Color{0.35f, 0.70f, 0.30f, 1});
    p.Paint(P::Circle({78, 130}, 8), Color{1, 1, 1, 0.5f});
    // A small bowl of rice on the right.
    p.Paint(P::Circle({178, 104}, 26), Color{0.99f, 0.99f, 0.97f, 1});
    p.Paint(P::Grow(Bowl({178, 100}, 40), 3), Color{0.20f, 0.45f, 0.80f, 1});
    p.Paint(Bowl({178, 100}, 40), Color{0.40f, 0.65f, 0.95f, 1});
}

}  // namespace

Ref<Sprite> GICardSprite() { return CachedPicture("gi_card", kCard, kCard, PaintCard); }

Ref<Sprite> GIFoodPicture(std::string_view name) {
    // A drawn food needs its own line below; an unknown name returns an unset Ref before
    // CachedPicture is reached. A new name must not be "card", "menu" or another ending already
    // used after "gi_", or two pictures would share a key.
    void (*paint)(P&) = nullptr;
    if (name == "bubur") paint = PaintPorridge;
    if (name == "tempe") paint = PaintTempeAndTofu;
    if (!paint) return {};
    return CachedPicture("gi_" + std::string(name), kCard, kCard, [paint](P& p) {
        PaintCard(p);
        paint(p);
    });
}

Ref<Sprite> GILowCuePicture() {
    return CachedPicture("gi_cue_low", 256, 160, [](P& p) {
        // The height goes from 0.15 up to 0.4 halfway and back, so y runs 43, 68, 43.
        PaintSugarLine(p, Color{0.20f, 0.62f, 0.30f, 1},
                       [](float t) { return 0.15f + 0.25f * std::sin(3.14159265f * t); });
    });
}

Ref<Sprite> GIHighCuePicture() {
    return CachedPicture("gi_cue_high", 256, 160, [](P& p) {
        PaintSugarLine(p, Color{0.88f, 0.28f, 0.22f, 1}, [](float t) {
            // Up fast to a tall peak, then down fast again.
            const float d = (t - 0.35f) / 0.18f;
            // The peak is 1.0 at t = 0.35, which is y 128; at t = 0.53, d is 1 and the height has
            // already dropped to about 0.43.
            return 0.1f + 0.9f * std::exp(-d * d);
        });
    });
}

Ref<Sprite> GICheckPicture() { return CachedPicture("gi_check", 128, 128, PaintCheck); }

Ref<Sprite> GINextPicture() { return CachedPicture("gi_next", 128, 128, PaintNext); }

Ref<Sprite> GIMenuPicture() { return CachedPicture("gi_menu", 256, 240, PaintMenu); }

}  // namespace scenes::art

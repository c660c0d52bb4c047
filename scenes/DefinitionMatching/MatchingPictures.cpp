/*
 * Paints the game's cards, knob, badge and menu tile from simple shapes. Each public function
 * gives CachedPicture its own key, a size and a painter. Within a painter the order matters: later
 * shapes cover earlier ones, so rims come first, then faces, then marks.
 */
#include "scenes/DefinitionMatching/MatchingPictures.h"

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

constexpr Color kEdge{0.78f, 0.80f, 0.86f, 1};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kPink{0.92f, 0.40f, 0.62f, 1};
constexpr Color kGreen{0.30f, 0.72f, 0.40f, 1};

// A white card with a soft grey rim filling a w x h picture.
void PaintCard(P& p, float w, float h) {
    const Vec2 c{w / 2, h / 2};
    // RoundBox takes half sizes: a 380 x 160 card has an outer box of 189 x 79 and an inner one of
    // 184 x 74. Both the half sizes and the radii differ by 5, which keeps the rim equally wide
    // round the corners.
    p.Paint(P::RoundBox(c, {w / 2 - 1, h / 2 - 1}, 30), kEdge);
    p.Paint(P::RoundBox(c, {w / 2 - 6, h / 2 - 6}, 25), kWhite);
}

}  // namespace

Ref<Sprite> MatchTermCardSprite() {
    // The size is given twice, to the picture and to PaintCard; the two must agree or the card no
    // longer fills its picture.
    return CachedPicture("match_term_card", 380, 160, [](P& p) { PaintCard(p, 380, 160); });
}

Ref<Sprite> MatchDefinitionCardSprite() {
    return CachedPicture("match_definition_card", 860, 160, [](P& p) { PaintCard(p, 860, 160); });
}

Ref<Sprite> MatchDotSprite() {
    return CachedPicture("match_dot", 64, 64, [](P& p) {
        p.Paint(P::Circle({32, 32}, 30), kWhite);
        p.Paint(P::Circle({32, 32}, 22), kPink);
    });
}

Ref<Sprite> MatchTickSprite() {
    return CachedPicture("match_tick", 96, 96, [](P& p) {
        p.Paint(P::Circle({48, 48}, 46), kWhite);
        p.Paint(P::Circle({48, 48}, 40), kGreen);
        // The two strokes share the point (42, 34), where their round ends merge into the tick's
        // corner.
        p.Paint(P::Capsule({28, 50}, {42, 34}, 7), kWhite);
        p.Paint(P::Capsule({42, 34}, {70, 64}, 7), kWhite);
    });
}

Ref<Sprite> MatchingMenuPicture() {
    return CachedPicture("matching_menu", 256, 256, [](P& p) {
        const Color termFace{1.0f, 0.86f, 0.92f, 1};
        // Two short term cards on the left, two long definition cards on the right.
        for (float y : {176.0f, 80.0f}) {
            p.Paint(P::RoundBox({50, y}, {38, 30}, 10), kEdge);
            p.Paint(P::RoundBox({50, y}, {34, 26}, 8), termFace);
            p.Paint(P::RoundBox({50, y}, {20, 5}, 3), Color{0.55f, 0.20f, 0.38f, 1});
            p.Paint(P::RoundBox({190, y}, {56, 30}, 10), kEdge);
            p.Paint(P::RoundBox({190, y}, {52, 26}, 8), kWhite);
            p.Paint(P::RoundBox({190, y + 8}, {38, 4}, 2), kEdge);
            // Centre 184 less 32 gives the same left edge, 152, as 190 less 38 above, so the short
            // line reads as left-aligned text.
            p.Paint(P::RoundBox({184, y - 8}, {32, 4}, 2), kEdge);
        }
        // Crossing lines: each term goes to the definition across from the other one.
        p.Paint(P::Capsule({88, 176}, {134, 80}, 6), kGreen);
        p.Paint(P::Capsule({88, 80}, {134, 176}, 6), kPink);
        // The knobs sit on the card edges, 50 + 38 = 88 and 190 - 56 = 134, and are painted last
        // to cover the line ends.
        for (Vec2 end : {Vec2{88, 176}, Vec2{88, 80}, Vec2{134, 80}, Vec2{134, 176}}) {
            p.Paint(P::Circle(end, 10), kWhite);
            p.Paint(P::Circle(end, 7), kPink);
        }
    });
}

}  // namespace scenes::art

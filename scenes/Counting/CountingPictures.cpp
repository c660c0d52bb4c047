/*
 * Paints the counting pictures from simple shapes, each through CachedPicture under its own name.
 * Later shapes cover earlier ones, so edges and backs are painted before the colours on top.
 * PaintBead serves both the menu tile and the bead rows, which keeps their beads alike.
 */
#include "scenes/Counting/CountingPictures.h"

#include <string>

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

constexpr Color kBeadColors[] = {
    {0.90f, 0.30f, 0.30f, 1}, {0.98f, 0.60f, 0.20f, 1}, {0.98f, 0.80f, 0.18f, 1},
    {0.30f, 0.72f, 0.40f, 1}, {0.25f, 0.45f, 0.85f, 1},
};
constexpr Color kBeadEdge{0.15f, 0.15f, 0.22f, 0.85f};

// The edge reaches 4 units past radius, so a bead of radius 27 is 62 units across.
void PaintBead(P& p, Vec2 centre, float radius, Color color) {
    p.Paint(P::Circle(centre, radius + 4), kBeadEdge);
    p.Paint(P::Circle(centre, radius), color);
    // A small shine, up and to the left.
    p.Paint(P::Circle({centre.x - radius * 0.35f, centre.y + radius * 0.35f}, radius * 0.28f), Color{1, 1, 1, 0.6f});
}

}  // namespace

Ref<Sprite> CountingMenuPicture() {
    return CachedPicture("counting_menu", 256, 256, [](P& p) {
        // A shelf, and on it one, two and three beads stacked: counting up.
        p.Paint(P::RoundBox({128, 36}, {112, 10}, 5), Color{0.55f, 0.36f, 0.18f, 1});
        for (int column = 0; column < 3; ++column) {
            for (int k = 0; k <= column; ++k) {
                // Beads in a column are 62 apart, so their edges just touch; the lowest ends at y
                // 51, a little above the shelf's top at 46.
                const Vec2 c{52 + 76 * static_cast<float>(column), 82 + 62 * static_cast<float>(k)};
                PaintBead(p, c, 27, kBeadColors[column]);
            }
        }
    });
}

Ref<Sprite> CountingCardSprite() {
    return CachedPicture("counting_card", 256, 256, [](P& p) {
        p.Paint(P::RoundBox({128, 128}, {128, 128}, 44), Color{0.80f, 0.70f, 0.55f, 1});
        // Set 8 in from the sides but 12 from the bottom and 4 from the top, so the darker rim is
        // thickest below.
        p.Paint(P::RoundBox({128, 132}, {120, 120}, 38), Color{1, 1, 1, 1});
    });
}

Ref<Sprite> CountingTickSprite() {
    return CachedPicture("counting_tick", 128, 128, [](P& p) {
        const Color white{1, 1, 1, 1};
        p.Paint(P::Circle({64, 64}, 62), white);
        p.Paint(P::Circle({64, 64}, 55), Color{0.25f, 0.68f, 0.35f, 1});
        p.Paint(P::Capsule({36, 66}, {56, 44}, 9), white);
        p.Paint(P::Capsule({56, 44}, {94, 86}, 9), white);
    });
}

Ref<Sprite> CountingBeadsPicture(int count) {
    // The count only picks the number of rows: 5 gives five beads, 10 gives two rows of five.
    const int rows = count > 5 ? 2 : 1;
    // The count is part of the name, so the two sizes do not share one cached picture.
    const std::string name = "counting_beads_" + std::to_string(count);
    return CachedPicture(name, 320, 128, [rows](P& p) {
        for (int r = 0; r < rows; ++r) {
            for (int i = 0; i < 5; ++i) {
                const float y = rows == 1 ? 64.0f : 94.0f - 60.0f * static_cast<float>(r);
                PaintBead(p, {36 + 62 * static_cast<float>(i), y}, 24, kBeadColors[i]);
            }
        }
    });
}

}  // namespace scenes::art

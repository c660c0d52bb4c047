/*
 * Paints the flood game's pictures from circles, boxes and capsules, where each later shape covers
 * the earlier ones, so the order of the Paint calls is part of every drawing. Heights grow upward
 * from the bottom edge. Each public function gives CachedPicture a key, a pixel size and a
 * painter; pictures that differ need different keys.
 */
#include "scenes/FloodCleanup/FloodPictures.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Media/Sprite.h"
#include "scenes/art/CachedPicture.h"
#include "scenes/art/PicturePainter.h"

namespace scenes::art {

using engine::Color;
using P = PicturePainter;

// The faint disc of radius 62 under the stronger one of radius 56 leaves a soft rim 6 pixels wide.
engine::Ref<engine::Sprite> FloodItemDiscSprite() {
    return CachedPicture("flood_disc", 128, 128, [](P& p) {
        p.Paint(P::Circle({64, 64}, 62), Color{1, 1, 1, 0.35f});
        p.Paint(P::Circle({64, 64}, 56), Color{1, 1, 1, 0.85f});
    });
}

namespace {

constexpr Color kWater{0.20f, 0.50f, 0.85f, 1};
constexpr Color kWaterLight{0.45f, 0.70f, 0.95f, 1};

// Flood water along the bottom with a row of round crests.
void PaintWater(P& p, float top) {
    // The second pair is half the size: with top = 70 the box is centred at 35 and fills heights 0
    // to 70 across all 256 pixels.
    p.Paint(P::RoundBox({128, top / 2}, {128, top / 2}, 0), kWater);
    // Crests centre on x = 0, 64, 128, 192 and 256, so the outer two are cut in half by the
    // picture's edges.
    for (int i = 0; i < 5; ++i) {
        p.Paint(P::Circle({static_cast<float>(i) * 64, top}, 30), kWater);
    }
    p.Paint(P::Capsule({40, top - 24}, {90, top - 24}, 5), kWaterLight);
    p.Paint(P::Capsule({150, top - 40}, {210, top - 40}, 5), kWaterLight);
}

// The point given is the centre of the face; the body reaches down to 60 below it. The hair is a
// circle 3 larger and 6 higher than the face, so it must be painted before the face to be left as
// a cap on top.
void PaintChild(P& p, engine::Vec2 at, Color shirt) {
    const Color skin{0.93f, 0.74f, 0.56f, 1};
    const Color hair{0.18f, 0.12f, 0.10f, 1};
    p.Paint(P::RoundBox({at.x, at.y - 34}, {22, 26}, 12), shirt);
    p.Paint(P::Circle({at.x, at.y + 6}, 26), hair);
    p.Paint(P::Circle({at.x, at.y}, 23), skin);
    // A smile: the lower half of a ring, its upper half covered again by the face.
    p.Paint(P::Outline(P::Circle({at.x, at.y - 4}, 9), 3), Color{0.70f, 0.25f, 0.25f, 1});
    // Covers from 4 below the face's centre to 6 above it. The eyes begin 4.5 above, so they have
    // to be painted after this.
    p.Paint(P::RoundBox({at.x, at.y + 1}, {14, 5}, 0), skin);
    p.Paint(P::Circle({at.x - 8, at.y + 8}, 3.5f), hair);
    p.Paint(P::Circle({at.x + 8, at.y + 8}, 3.5f), hair);
}

}  // namespace

engine::Ref<engine::Sprite> FloodMenuPicture() {
    return CachedPicture("flood_menu", 256, 256, [](P& p) {
        const Color bin{0.25f, 0.62f, 0.35f, 1};
        const Color binDark{0.15f, 0.42f, 0.22f, 1};
        // The bin on the right, standing out of the water.
        p.Paint(P::RoundBox({192, 118}, {46, 70}, 10), binDark);
        p.Paint(P::RoundBox({192, 118}, {40, 64}, 8), bin);
        p.Paint(P::RoundBox({192, 196}, {54, 10}, 5), binDark);
        // A plastic bottle falling toward the water.
        p.Paint(P::RoundBox({80, 170}, {20, 44}, 12, 25), Color{0.55f, 0.85f, 0.95f, 1});
        p.Paint(P::RoundBox({92, 216}, {8, 10}, 3, 25), Color{0.15f, 0.45f, 0.85f, 1});
        // Painted last to hide the foot of the bin, which starts at height 48 while the water
        // stands at 70.
        PaintWater(p, 70);
    });
}

engine::Ref<engine::Sprite> FloodTogetherMenuPicture() {
    return CachedPicture("flood_together_menu", 256, 256, [](P& p) {
        PaintChild(p, {50, 170}, Color{0.90f, 0.30f, 0.30f, 1});
        PaintChild(p, {102, 150}, Color{0.98f, 0.60f, 0.20f, 1});
        PaintChild(p, {154, 170}, Color{0.30f, 0.72f, 0.40f, 1});
        PaintChild(p, {206, 150}, Color{0.58f, 0.40f, 0.80f, 1});
        // The two lower children's bodies end at height 90 and the crests reach 100, so the water
        // laps over them.
        PaintWater(p, 70);
    });
}

engine::Ref<engine::Sprite> PlayerCountPicture(int count) {
    // Clamped before the key and the shirts are chosen: a count of 0 gives the picture for 1, a
    // count of 7 the one for 4, and the index stays within the four shirts.
    const int n = std::clamp(count, 1, 4);
    // Light shirts that read on every player's button colour.
    return CachedPicture("flood_players_" + std::to_string(n), 260, 130, [n](P& p) {
        const Color shirts[] = {{1, 1, 1, 1}, {1.0f, 0.90f, 0.40f, 1}, {0.75f, 0.95f, 1.0f, 1}, {1.0f, 0.78f, 0.85f, 1}};
        const float step = 62;
        // Centres the row on x = 130: four children start at 130 - 93 = 37 and stand at 37, 99,
        // 161 and 223.
        const float left = 130 - step * static_cast<float>(n - 1) / 2;
        for (int i = 0; i < n; ++i) PaintChild(p, {left + step * static_cast<float>(i), 72}, shirts[i]);
    });
}

engine::Ref<engine::Sprite> WinnerStarPicture() {
    return CachedPicture("flood_winner_star", 128, 128, [](P& p) {
        const Color edge{0.85f, 0.55f, 0.05f, 1};
        const Color gold{1.0f, 0.84f, 0.20f, 1};
        const engine::Vec2 c{64, 62};
        // The whole star is painted in the edge colour, 4 pixels larger, before any gold; doing
        // both colours arm by arm would leave dark edges across the gold.
        for (int pass = 0; pass < 2; ++pass) {
            const float grow = pass == 0 ? 4.0f : 0.0f;
            for (int i = 0; i < 5; ++i) {
                // Starts straight up (a quarter turn) and goes on by a fifth of a full turn for
                // each arm.
                const float a = 1.5707963f + static_cast<float>(i) * 1.2566371f;
                p.Paint(P::Grow(P::Capsule(c, {c.x + 46 * std::cos(a), c.y + 46 * std::sin(a)}, 13), grow),
                        pass == 0 ? edge : gold);
            }
            p.Paint(P::Circle(c, 29 + grow), pass == 0 ? edge : gold);
        }
    });
}

}  // namespace scenes::art

#include "scenes/SiagaBag/SiagaPictures.h"

#include <string>

#include "engine/Media/Sprite.h"
#include "scenes/art/CachedPicture.h"
#include "scenes/art/PicturePainter.h"

namespace scenes::art {

using engine::Color;
using engine::Ref;
using engine::Sprite;
using P = PicturePainter;

namespace {

constexpr int kCard = 256;
constexpr Color kCardEdge{0.80f, 0.84f, 0.90f, 1};
constexpr Color kCardFace{1, 1, 1, 1};

void PaintCard(P& p) {
    p.Paint(P::RoundBox({128, 128}, {128, 128}, 36), kCardEdge);
    p.Paint(P::RoundBox({128, 128}, {122, 122}, 31), kCardFace);
}

// The upper part of the card holds the picture; the name is written below it.
void PaintWhistle(P& p) {
    const Color ink{0.55f, 0.38f, 0.0f, 1};
    const Color body{0.99f, 0.78f, 0.10f, 1};
    // The cord ring at the mouthpiece's end.
    p.Paint(P::Outline(P::Circle({52, 176}, 17), 7), Color{0.85f, 0.22f, 0.22f, 1});
    // Outline first, then the barrel and the mouthpiece.
    p.Paint(P::Grow(P::Circle({150, 146}, 52), 5), ink);
    p.Paint(P::Grow(P::RoundBox({104, 176}, {44, 22}, 8), 5), ink);
    p.Paint(P::Circle({150, 146}, 52), body);
    p.Paint(P::RoundBox({104, 176}, {44, 22}, 8), body);
    // The slot on top and a shine.
    p.Paint(P::RoundBox({138, 192}, {16, 6}, 4), ink);
    p.Paint(P::Circle({168, 164}, 11), Color{1, 1, 1, 0.65f});
}

void PaintBlanket(P& p) {
    const Color edge{0.16f, 0.28f, 0.58f, 1};
    const Color wool{0.30f, 0.50f, 0.86f, 1};
    const Color stripe{0.98f, 0.86f, 0.35f, 1};
    // Three folds stacked, each a little inset, with a yellow stripe along it.
    for (int i = 0; i < 3; ++i) {
        const float y = 100 + static_cast<float>(i) * 36;
        const float half = 92 - static_cast<float>(i) * 6;
        p.Paint(P::RoundBox({128, y}, {half + 4, 24}, 16), edge);
        p.Paint(P::RoundBox({128, y + 2}, {half, 20}, 13), wool);
        p.Paint(P::RoundBox({128, y + 2}, {half - 6, 3}, 2), stripe);
    }
    // The fringe on the top fold's ends.
    for (int k = 0; k < 4; ++k) {
        const float y = 164 + static_cast<float>(k) * 6 - 9;
        p.Paint(P::Capsule({38, y}, {26, y - 3}, 2), edge);
        p.Paint(P::Capsule({218, y}, {230, y - 3}, 2), edge);
    }
}

void PaintBag(P& p) {
    const Color dark{0.70f, 0.33f, 0.05f, 1};
    const Color body{0.96f, 0.55f, 0.16f, 1};
    const Color flap{0.90f, 0.45f, 0.10f, 1};
    const Color pocket{0.99f, 0.68f, 0.32f, 1};
    // The carrying loop.
    p.Paint(P::Outline(P::RoundBox({170, 352}, {58, 34}, 26), 14), dark);
    // Body, flap and front pocket, each with its own edge.
    p.Paint(P::RoundBox({170, 180}, {156, 172}, 56), dark);
    p.Paint(P::RoundBox({170, 180}, {148, 164}, 50), body);
    p.Paint(P::RoundBox({170, 284}, {148, 60}, 44), flap);
    p.Paint(P::RoundBox({170, 226}, {140, 4}, 2), dark);
    p.Paint(P::RoundBox({170, 118}, {108, 78}, 30), dark);
    p.Paint(P::RoundBox({170, 118}, {102, 72}, 26), pocket);
    // The buckle that closes the flap.
    p.Paint(P::RoundBox({170, 232}, {20, 24}, 5), dark);
    p.Paint(P::RoundBox({170, 232}, {12, 16}, 3), Color{0.98f, 0.85f, 0.45f, 1});
}

}  // namespace

Ref<Sprite> SiagaCardSprite() { return CachedPicture("siaga_card", kCard, kCard, PaintCard); }

Ref<Sprite> SiagaItemPicture(std::string_view name) {
    void (*paint)(P&) = nullptr;
    if (name == "peluit") paint = PaintWhistle;
    if (name == "selimut") paint = PaintBlanket;
    if (!paint) return {};
    return CachedPicture("siaga_" + std::string(name), kCard, kCard, [paint](P& p) {
        PaintCard(p);
        paint(p);
    });
}

Ref<Sprite> SiagaBagSprite() { return CachedPicture("siaga_bag", 340, 400, PaintBag); }

}  // namespace scenes::art

#include "scenes/Puzzle/PuzzlePictures.h"

#include <map>
#include <string>

#include "engine/Core/Statics.h"
#include "engine/Math/Rect.h"
#include "engine/Media/Sprite.h"
#include "engine/Media/Texture2D.h"
#include "scenes/art/CachedPicture.h"
#include "scenes/art/PicturePainter.h"

namespace scenes::art {

using engine::Color;
using engine::Ref;
using engine::Sprite;
using engine::Vec2;
using P = PicturePainter;

namespace {

constexpr Color kSkin{0.87f, 0.66f, 0.48f, 1};
constexpr Color kHair{0.16f, 0.11f, 0.08f, 1};
constexpr Color kInk{0.15f, 0.15f, 0.22f, 1};
constexpr Color kTrousers{0.22f, 0.26f, 0.38f, 1};
constexpr Color kSignGreen{0.08f, 0.58f, 0.30f, 1};
constexpr Color kWhite{1, 1, 1, 1};

struct Person {
    float x;       // the middle of the feet
    float ground;  // where the feet stand
    float size;    // 1 for a grown-up
    Color shirt;
    bool scarf;    // a headscarf over the hair
};

void PaintPerson(P& p, const Person& f) {
    const float s = f.size;
    const float hip = f.ground + 78 * s;
    const float shoulder = hip + 92 * s;
    const Vec2 head{f.x, shoulder + 36 * s};
    // Legs and shoes.
    p.Paint(P::Capsule({f.x - 13 * s, f.ground + 8 * s}, {f.x - 11 * s, hip}, 11 * s), kTrousers);
    p.Paint(P::Capsule({f.x + 13 * s, f.ground + 8 * s}, {f.x + 11 * s, hip}, 11 * s), kTrousers);
    p.Paint(P::RoundBox({f.x - 17 * s, f.ground + 5 * s}, {14 * s, 6 * s}, 5 * s), kInk);
    p.Paint(P::RoundBox({f.x + 17 * s, f.ground + 5 * s}, {14 * s, 6 * s}, 5 * s), kInk);
    // Arms down at the sides, then the body over them.
    p.Paint(P::Capsule({f.x - 30 * s, shoulder - 8 * s}, {f.x - 40 * s, hip - 6 * s}, 9 * s), kSkin);
    p.Paint(P::Capsule({f.x + 30 * s, shoulder - 8 * s}, {f.x + 40 * s, hip - 6 * s}, 9 * s), kSkin);
    p.Paint(P::RoundBox({f.x, (hip + shoulder) / 2}, {31 * s, (shoulder - hip) / 2 + 4 * s}, 16 * s), f.shirt);
    // Head: hair (or a scarf) behind the face, eyes and a smile.
    if (f.scarf) {
        p.Paint(P::Circle({head.x, head.y + 2 * s}, 33 * s), Color{0.55f, 0.30f, 0.60f, 1});
        p.Paint(P::RoundBox({head.x, head.y - 26 * s}, {30 * s, 14 * s}, 10 * s), Color{0.55f, 0.30f, 0.60f, 1});
    } else {
        p.Paint(P::Circle({head.x, head.y + 7 * s}, 28 * s), kHair);
    }
    p.Paint(P::Circle(head, 25 * s), kSkin);
    p.Paint(P::Circle({head.x - 9 * s, head.y + 4 * s}, 3.5f * s), kInk);
    p.Paint(P::Circle({head.x + 9 * s, head.y + 4 * s}, 3.5f * s), kInk);
    p.Paint(P::Capsule({head.x - 8 * s, head.y - 9 * s}, {head.x, head.y - 12 * s}, 2.2f * s), kInk);
    p.Paint(P::Capsule({head.x, head.y - 12 * s}, {head.x + 8 * s, head.y - 9 * s}, 2.2f * s), kInk);
}

void PaintScene(P& p) {
    const float w = kPuzzlePictureWidth, h = kPuzzlePictureHeight;
    // Sky, sun and clouds.
    p.Paint(P::RoundBox({w / 2, h / 2}, {w / 2, h / 2}, 0), Color{0.62f, 0.85f, 0.98f, 1});
    p.Paint(P::Circle({680, 500}, 46), Color{1.0f, 0.86f, 0.25f, 1});
    for (const Vec2 c : {Vec2{150, 500}, Vec2{190, 512}, Vec2{230, 498}, Vec2{430, 470}, Vec2{465, 480}}) {
        p.Paint(P::Circle(c, 30), kWhite);
    }
    // The field of the evacuation point and a path leading to it.
    p.Paint(P::RoundBox({w / 2, 105}, {w / 2, 105}, 0), Color{0.50f, 0.78f, 0.38f, 1});
    p.Paint(P::RoundBox({w / 2, 60}, {w / 2, 34}, 0), Color{0.93f, 0.84f, 0.62f, 1});
    // A shady tree on the left.
    p.Paint(P::Capsule({86, 200}, {86, 300}, 15), Color{0.52f, 0.33f, 0.18f, 1});
    for (const Vec2 c : {Vec2{86, 340}, Vec2{50, 310}, Vec2{122, 310}, Vec2{86, 290}}) {
        p.Paint(P::Circle(c, 44), Color{0.22f, 0.58f, 0.28f, 1});
    }
    // The evacuation point sign: a green board on a post, with people gathering on it.
    p.Paint(P::Capsule({650, 150}, {650, 330}, 8), Color{0.55f, 0.55f, 0.58f, 1});
    p.Paint(P::RoundBox({650, 375}, {86, 66}, 12), kWhite);
    p.Paint(P::RoundBox({650, 375}, {78, 58}, 9), kSignGreen);
    for (int i = -1; i <= 1; ++i) {
        const float x = 650 + 34 * static_cast<float>(i);
        const float y = i == 0 ? 392.0f : 384.0f;
        p.Paint(P::Circle({x, y}, 10), kWhite);
        p.Paint(P::RoundBox({x, y - 30}, {11, 16}, 6), kWhite);
    }
    // The family: father, mother and the child with the emergency bag on its back.
    PaintPerson(p, {250, 96, 1.0f, Color{0.25f, 0.45f, 0.85f, 1}, false});
    PaintPerson(p, {365, 96, 0.94f, Color{0.92f, 0.45f, 0.55f, 1}, true});
    const float cx = 480;
    p.Paint(P::RoundBox({cx + 30, 200}, {26, 36}, 10), Color{0.70f, 0.33f, 0.05f, 1});
    p.Paint(P::RoundBox({cx + 30, 200}, {21, 31}, 8), Color{0.96f, 0.55f, 0.16f, 1});
    PaintPerson(p, {cx, 96, 0.66f, Color{0.98f, 0.80f, 0.18f, 1}, false});
    p.Paint(P::Capsule({cx - 12, 214}, {cx + 14, 168}, 4), Color{0.70f, 0.33f, 0.05f, 1});
    // Mother and child hold hands.
    p.Paint(P::Capsule({403, 163}, {452, 150}, 8), kSkin);
}

std::map<int, Ref<Sprite>>& pieceCache() {
    static std::map<int, Ref<Sprite>> c;
    return c;
}
// Sprites belong to the engine; a fresh engine cuts them again.
ENGINE_STATIC_RESET([] { pieceCache().clear(); });

}  // namespace

Ref<Sprite> PuzzlePicture() {
    return CachedPicture("puzzle_family", kPuzzlePictureWidth, kPuzzlePictureHeight, PaintScene);
}

Ref<Sprite> PuzzlePiecePicture(int index, int columns, int rows) {
    const int key = (columns * 100 + rows) * 100 + index;
    Ref<Sprite>& slot = pieceCache()[key];
    Ref<Sprite> whole = PuzzlePicture();
    if (slot && whole && slot->texture == whole->texture) return slot;
    if (!whole || columns <= 0 || rows <= 0) return {};
    const float w = static_cast<float>(kPuzzlePictureWidth) / static_cast<float>(columns);
    const float h = static_cast<float>(kPuzzlePictureHeight) / static_cast<float>(rows);
    const int column = index % columns;
    const int rowFromTop = index / columns;
    // Texture rows count from the bottom.
    const engine::Rect rect(w * static_cast<float>(column), h * static_cast<float>(rows - 1 - rowFromTop), w, h);
    slot = Sprite::Create(whole->texture, rect, {0.5f, 0.5f}, "puzzle_piece_" + std::to_string(index));
    return slot;
}

Ref<Sprite> PuzzleFrameSprite() {
    return CachedPicture("puzzle_frame", 128, 128, [](P& p) {
        p.Paint(P::Outline(P::RoundBox({64, 64}, {60, 60}, 14), 5), Color{1, 1, 1, 0.95f});
    });
}

Ref<Sprite> PuzzleSlotSprite() {
    return CachedPicture("puzzle_slot", 128, 128, [](P& p) { p.Paint(P::RoundBox({64, 64}, {62, 62}, 16), kWhite); });
}

Ref<Sprite> PuzzleMenuPicture() {
    return CachedPicture("puzzle_menu", 256, 256, [](P& p) {
        const Color colors[] = {{0.98f, 0.60f, 0.20f, 1}, {0.25f, 0.45f, 0.85f, 1}, {0.30f, 0.72f, 0.40f, 1},
                                {0.90f, 0.30f, 0.30f, 1}};
        const Vec2 centres[] = {{78, 178}, {178, 178}, {78, 78}, {196, 60}};
        for (int i = 0; i < 4; ++i) {
            // A square piece with a round knob on one side, edged in white.
            const Vec2 c = centres[i];
            const Vec2 knob = i % 2 == 0 ? Vec2{c.x + 50, c.y} : Vec2{c.x, c.y - 50};
            p.Paint(P::Grow(P::RoundBox(c, {44, 44}, 10), 5), kWhite);
            p.Paint(P::Grow(P::Circle(knob, 16), 5), kWhite);
            p.Paint(P::RoundBox(c, {44, 44}, 10), colors[i]);
            p.Paint(P::Circle(knob, 16), colors[i]);
        }
    });
}

}  // namespace scenes::art

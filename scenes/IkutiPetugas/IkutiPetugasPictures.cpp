#include "scenes/IkutiPetugas/IkutiPetugasPictures.h"

#include <algorithm>
#include <cmath>

#include "engine/Math/Vec2.h"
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

// A triangle with corners a, b, c counter-clockwise: the largest distance to its three edges'
// lines, exact inside and near the edges, which is all a soft edge needs.
P::Shape Triangle(Vec2 a, Vec2 b, Vec2 c) {
    return [=](Vec2 p) {
        auto edge = [&](Vec2 from, Vec2 to) {
            const Vec2 d = to - from;
            const float len = std::max(std::hypot(d.x, d.y), 1e-4f);
            return -((d.x * (p.y - from.y) - d.y * (p.x - from.x)) / len);
        };
        return std::max({edge(a, b), edge(b, c), edge(c, a)});
    };
}

// The footprint in a 160 x 192 picture, at `offset` and scaled by `s` (for the menu tile).
void PaintFoot(P& p, Vec2 offset, float s, Color rim, Color fill) {
    auto at = [&](float x, float y) { return Vec2{offset.x + x * s, offset.y + y * s}; };
    const P::Shape parts[] = {
        P::Circle(at(74, 44), 30 * s),            // heel
        P::Capsule(at(74, 50), at(84, 104), 26 * s),  // arch
        P::Circle(at(86, 110), 38 * s),           // ball of the foot
        P::Circle(at(62, 160), 15 * s),           // big toe
        P::Circle(at(88, 166), 11 * s),
        P::Circle(at(108, 160), 10 * s),
        P::Circle(at(124, 148), 9 * s),
        P::Circle(at(134, 132), 8 * s),
    };
    for (const auto& part : parts) p.Paint(P::Grow(part, 5 * s), rim);
    for (const auto& part : parts) p.Paint(part, fill);
}

void PaintTent(P& p) {
    const Color edge{0.10f, 0.28f, 0.50f, 1};
    const Color canvas{0.22f, 0.55f, 0.88f, 1};
    const Color light{0.45f, 0.72f, 0.96f, 1};
    const Color door{0.10f, 0.18f, 0.30f, 1};
    // The pole with its flag, red over white.
    p.Paint(P::Capsule({180, 230}, {180, 312}, 4), Color{0.35f, 0.30f, 0.28f, 1});
    p.Paint(P::RoundBox({212, 300}, {30, 10}, 2), Color{0.88f, 0.16f, 0.18f, 1});
    p.Paint(P::RoundBox({212, 280}, {30, 10}, 2), Color::white());
    // The tent: a rim, the canvas, a lighter side and the open door.
    p.Paint(P::Grow(Triangle({12, 24}, {348, 24}, {180, 246}), 6), edge);
    p.Paint(Triangle({12, 24}, {348, 24}, {180, 246}), canvas);
    p.Paint(Triangle({180, 24}, {348, 24}, {180, 246}), light);
    p.Paint(P::Grow(Triangle({124, 24}, {236, 24}, {180, 150}), 4), edge);
    p.Paint(Triangle({130, 24}, {230, 24}, {180, 140}), door);
    // The ground it stands on.
    p.Paint(P::RoundBox({180, 18}, {176, 10}, 8), Color{0.45f, 0.62f, 0.30f, 1});
}

void PaintOfficer(P& p) {
    const Color skin{0.93f, 0.74f, 0.58f, 1};
    const Color jacket{0.96f, 0.48f, 0.10f, 1};
    const Color jacketDark{0.80f, 0.36f, 0.06f, 1};
    const Color stripe{0.99f, 0.93f, 0.45f, 1};
    const Color trousers{0.16f, 0.24f, 0.42f, 1};
    const Color boots{0.14f, 0.12f, 0.12f, 1};
    const Color helmet{0.99f, 0.58f, 0.12f, 1};
    const Color ink{0.16f, 0.12f, 0.12f, 1};
    // Legs and boots.
    p.Paint(P::RoundBox({78, 70}, {17, 52}, 8), trousers);
    p.Paint(P::RoundBox({116, 70}, {17, 52}, 8), trousers);
    p.Paint(P::RoundBox({72, 16}, {26, 13}, 8), boots);
    p.Paint(P::RoundBox({122, 16}, {26, 13}, 8), boots);
    // The left arm down, the right arm up and waving.
    p.Paint(P::Capsule({52, 196}, {40, 118}, 14), jacketDark);
    p.Paint(P::Circle({40, 112}, 12), skin);
    p.Paint(P::Capsule({142, 200}, {176, 262}, 14), jacketDark);
    p.Paint(P::Circle({178, 270}, 13), skin);
    // The jacket with its two shining stripes.
    p.Paint(P::RoundBox({97, 168}, {50, 62}, 18), jacket);
    p.Paint(P::RoundBox({97, 150}, {50, 6}, 2), stripe);
    p.Paint(P::RoundBox({97, 126}, {50, 6}, 2), stripe);
    p.Paint(P::RoundBox({97, 168}, {3, 60}, 1), jacketDark);
    // The head: face, eyes, a smile and the moustache of his portrait, under the helmet with its
    // brim and the white badge with the cross.
    p.Paint(P::Circle({97, 262}, 34), skin);
    p.Paint(P::Circle({85, 268}, 4.5f), ink);
    p.Paint(P::Circle({109, 268}, 4.5f), ink);
    p.Paint([](Vec2 q) { return std::max(std::abs(std::hypot(q.x - 97, q.y - 256) - 12) - 1.8f, q.y - 252); },
            Color{0.70f, 0.25f, 0.25f, 1});
    p.Paint(P::Capsule({90, 255}, {104, 255}, 2.4f), ink);
    p.Paint([](Vec2 q) { return std::max(std::hypot(q.x - 97, q.y - 280) - 38, 282 - q.y); }, helmet);
    p.Paint(P::RoundBox({97, 284}, {46, 6}, 4), jacketDark);
    p.Paint(P::Circle({97, 301}, 8), Color::white());
    p.Paint(P::RoundBox({97, 301}, {1.6f, 5}, 0.5f), jacket);
    p.Paint(P::RoundBox({97, 301}, {5, 1.6f}, 0.5f), jacket);
}

void PaintHouse(P& p, Color wall, Color roof) {
    const Color frame{0.35f, 0.26f, 0.22f, 1};
    p.Paint(P::RoundBox({128, 74}, {92, 70}, 4), wall);
    p.Paint(P::Grow(Triangle({18, 140}, {238, 140}, {128, 218}), 3), frame);
    p.Paint(Triangle({18, 140}, {238, 140}, {128, 218}), roof);
    p.Paint(P::RoundBox({128, 44}, {22, 40}, 4), frame);
    p.Paint(P::RoundBox({72, 88}, {24, 22}, 3), frame);
    p.Paint(P::RoundBox({72, 88}, {19, 17}, 2), Color{0.80f, 0.92f, 0.99f, 1});
    p.Paint(P::RoundBox({184, 88}, {24, 22}, 3), frame);
    p.Paint(P::RoundBox({184, 88}, {19, 17}, 2), Color{0.80f, 0.92f, 0.99f, 1});
}

void PaintTree(P& p) {
    p.Paint(P::RoundBox({80, 46}, {12, 46}, 5), Color{0.48f, 0.32f, 0.20f, 1});
    const Color leaves{0.26f, 0.62f, 0.30f, 1};
    p.Paint(P::Circle({80, 150}, 56), leaves);
    p.Paint(P::Circle({46, 118}, 34), leaves);
    p.Paint(P::Circle({114, 118}, 34), leaves);
    p.Paint(P::Circle({96, 170}, 18), Color{0.40f, 0.74f, 0.40f, 1});
}

}  // namespace

Ref<Sprite> FootprintPicture() {
    return CachedPicture("ikuti_jejak", 160, 192, [](P& p) {
        PaintFoot(p, {0, 0}, 1, Color{0.55f, 0.55f, 0.55f, 1}, Color::white());
    });
}

Ref<Sprite> TentPicture() { return CachedPicture("ikuti_tenda", 360, 320, PaintTent); }

Ref<Sprite> OfficerPicture() { return CachedPicture("ikuti_petugas", 200, 320, PaintOfficer); }

Ref<Sprite> HousePicture(int kind) {
    if (kind % 2 == 0) {
        return CachedPicture("ikuti_rumah_a", 256, 224, [](P& p) {
            PaintHouse(p, Color{0.99f, 0.93f, 0.80f, 1}, Color{0.82f, 0.35f, 0.25f, 1});
        });
    }
    return CachedPicture("ikuti_rumah_b", 256, 224, [](P& p) {
        PaintHouse(p, Color{0.86f, 0.93f, 0.84f, 1}, Color{0.40f, 0.45f, 0.62f, 1});
    });
}

Ref<Sprite> TreePicture() { return CachedPicture("ikuti_pohon", 160, 220, PaintTree); }

Ref<Sprite> SunPicture() {
    return CachedPicture("ikuti_matahari", 128, 128, [](P& p) {
        p.Paint(P::Circle({64, 64}, 60), Color{1, 0.93f, 0.55f, 0.6f});
        p.Paint(P::Circle({64, 64}, 46), Color{1, 0.84f, 0.25f, 1});
    });
}

Ref<Sprite> IkutiPetugasMenuPicture() {
    return CachedPicture("ikuti_menu", 256, 256, [](P& p) {
        // White feet with a dark rim read on the tile's green.
        const Color rim{0.10f, 0.32f, 0.16f, 1};
        PaintFoot(p, {0, 4}, 0.5f, rim, Color::white());
        PaintFoot(p, {58, 60}, 0.5f, rim, Color::white());
        PaintFoot(p, {14, 136}, 0.5f, rim, Color::white());
        // A small tent top right.
        p.Paint(P::Grow(Triangle({122, 120}, {250, 120}, {186, 214}), 4), Color{0.10f, 0.28f, 0.50f, 1});
        p.Paint(Triangle({122, 120}, {250, 120}, {186, 214}), Color{0.22f, 0.55f, 0.88f, 1});
        p.Paint(Triangle({166, 120}, {206, 120}, {186, 166}), Color{0.10f, 0.18f, 0.30f, 1});
        p.Paint(P::Capsule({186, 214}, {186, 246}, 3), Color{0.35f, 0.30f, 0.28f, 1});
        p.Paint(P::RoundBox({202, 240}, {14, 5}, 1), Color{0.88f, 0.16f, 0.18f, 1});
        p.Paint(P::RoundBox({202, 230}, {14, 5}, 1), Color::white());
    });
}

}  // namespace scenes::art

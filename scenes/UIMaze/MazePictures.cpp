/*
 * Draws the maze's pictures from shapes given as distance functions. A painter calls Paint shape
 * by shape, and later shapes cover earlier ones, so the order of the calls is the layering; many
 * outlines are just a larger dark shape painted before its fill. Points are in pixels with y
 * pointing up. MazePicture picks a painter by name, while the icons have functions of their own,
 * and all of them go through CachedPicture under a distinct key.
 */
#include "scenes/UIMaze/MazePictures.h"

#include <algorithm>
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

// The painters place their points by hand for this size, so changing it alone would crop the
// pictures or leave a gap instead of scaling them.
constexpr int kSize = 256;
const Color kWhite{1, 1, 1, 1};
const Color kInk{0.18f, 0.14f, 0.12f, 1};

// A filled triangle: the exact distance to its edges, negative inside.
P::Shape Triangle(Vec2 a, Vec2 b, Vec2 c) {
    // The corners are captured by value because the returned shape outlives this call.
    return [a, b, c](Vec2 p) {
        auto edge = [&](Vec2 from, Vec2 to) {
            const Vec2 e = to - from;
            const Vec2 v = p - from;
            // Finds the nearest point on the edge, clamped to its ends: for an edge from (0, 0) to
            // (10, 0) and p = (14, 3), t is cut from 1.4 to 1 and the distance is 5. The two ends
            // must differ, or this divides by zero.
            const float t = std::clamp(Vec2::Dot(v, e) / Vec2::Dot(e, e), 0.0f, 1.0f);
            return (v - e * t).magnitude();
        };
        const float d = std::min({edge(a, b), edge(b, c), edge(c, a)});
        auto side = [&](Vec2 from, Vec2 to) { return (to.x - from.x) * (p.y - from.y) - (to.y - from.y) * (p.x - from.x); };
        const float s0 = side(a, b), s1 = side(b, c), s2 = side(c, a);
        // Accepts either sign, so corners may be listed in either direction: the cat's left ear
        // runs clockwise, its mirrored right ear anticlockwise.
        const bool inside = (s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0);
        return inside ? -d : d;
    };
}

// An ellipse with radii r (an approximate distance, sharp enough for soft edges).
P::Shape Ellipse(Vec2 centre, Vec2 r) {
    return [centre, r](Vec2 p) {
        // Scales the ellipse to a unit circle, then back by the smaller radius. With radii 100 and
        // 90, a point 10 beyond the right end gives 9, while one 10 above the top gives 10.
        const Vec2 q{(p.x - centre.x) / r.x, (p.y - centre.y) / r.y};
        return (q.magnitude() - 1) * std::min(r.x, r.y);
    };
}

void PaintEye(P& p, Vec2 at, float radius) {
    p.Paint(P::Circle(at, radius), kInk);
    // The highlight sits up and to the right and stays inside the eye: for radius 15 it reaches
    // about 12.7 from the centre.
    p.Paint(P::Circle(at + Vec2{radius * 0.35f, radius * 0.35f}, radius * 0.35f), kWhite);
}

void PaintCat(P& p) {
    const Color fur{0.96f, 0.62f, 0.25f, 1};
    const Color dark{0.70f, 0.38f, 0.10f, 1};
    const Color pink{0.98f, 0.62f, 0.68f, 1};
    p.Paint(P::Grow(Triangle({50, 150}, {70, 240}, {120, 180}), 6), dark);
    p.Paint(P::Grow(Triangle({206, 150}, {186, 240}, {136, 180}), 6), dark);
    p.Paint(Triangle({50, 150}, {70, 240}, {120, 180}), fur);
    p.Paint(Triangle({206, 150}, {186, 240}, {136, 180}), fur);
    p.Paint(Triangle({70, 170}, {78, 215}, {104, 182}), pink);
    p.Paint(Triangle({186, 170}, {178, 215}, {152, 182}), pink);
    // The head goes on after the ears to cover their lower corners. This ellipse is 7 larger in
    // both radii than the fur one, which leaves a dark rim.
    p.Paint(Ellipse({128, 118}, {100, 90}), dark);
    p.Paint(Ellipse({128, 118}, {93, 83}), fur);
    // Stripes on the forehead.
    p.Paint(P::Capsule({128, 196}, {128, 172}, 6), dark);
    p.Paint(P::Capsule({104, 192}, {110, 172}, 5), dark);
    p.Paint(P::Capsule({152, 192}, {146, 172}, 5), dark);
    PaintEye(p, {92, 132}, 15);
    PaintEye(p, {164, 132}, 15);
    p.Paint(Triangle({116, 104}, {140, 104}, {128, 90}), pink);
    // A smile: two small curves under the nose.
    p.Paint(P::Capsule({128, 90}, {117, 80}, 3), kInk);
    p.Paint(P::Capsule({117, 80}, {106, 86}, 3), kInk);
    p.Paint(P::Capsule({128, 90}, {139, 80}, 3), kInk);
    p.Paint(P::Capsule({139, 80}, {150, 86}, 3), kInk);
    // Runs for -1 and 1 only, mirroring the whiskers about x = 128: the upper one goes from 88 to
    // 28, then from 168 to 228.
    for (int side = -1; side <= 1; side += 2) {
        const float s = static_cast<float>(side);
        p.Paint(P::Capsule({128 + s * 40, 96}, {128 + s * 100, 106}, 2.5f), kInk);
        p.Paint(P::Capsule({128 + s * 40, 88}, {128 + s * 102, 84}, 2.5f), kInk);
    }
}

void PaintDuck(P& p) {
    const Color body{0.99f, 0.85f, 0.20f, 1};
    const Color edge{0.80f, 0.58f, 0.05f, 1};
    const Color beak{0.98f, 0.50f, 0.12f, 1};
    // Both outlines go down before either fill, so the fills hide the line where head and body
    // overlap.
    p.Paint(P::Grow(Ellipse({118, 84}, {92, 58}), 6), edge);
    p.Paint(P::Grow(P::Circle({168, 164}, 50), 6), edge);
    p.Paint(Ellipse({118, 84}, {92, 58}), body);
    // The tail, up at the back.
    p.Paint(Triangle({30, 92}, {18, 140}, {66, 108}), body);
    p.Paint(P::Circle({168, 164}, 50), body);
    p.Paint(Ellipse({108, 88}, {50, 28}), edge);
    // Sits 4 higher than the darker ellipse, so the wing's rim is 10 thick below and 2 above.
    p.Paint(Ellipse({108, 92}, {44, 22}), Color{1.0f, 0.92f, 0.45f, 1});
    p.Paint(P::RoundBox({226, 150}, {28, 11}, 10), beak);
    p.Paint(P::RoundBox({222, 138}, {22, 7}, 6), Color{0.85f, 0.38f, 0.08f, 1});
    PaintEye(p, {180, 178}, 10);
}

void PaintHouse(P& p) {
    const Color wall{0.98f, 0.93f, 0.78f, 1};
    const Color edge{0.55f, 0.40f, 0.30f, 1};
    const Color roof{0.86f, 0.30f, 0.26f, 1};
    p.Paint(P::RoundBox({128, 88}, {84, 66}, 6), edge);
    p.Paint(P::RoundBox({128, 88}, {78, 60}, 4), wall);
    // The walls reach y = 88 + 66 = 154, above the roof's base at 150, so the roof is painted
    // after them to hide the joint.
    p.Paint(P::Grow(Triangle({28, 150}, {228, 150}, {128, 236}), 5), edge);
    p.Paint(Triangle({28, 150}, {228, 150}, {128, 236}), roof);
    // The door and a window with its cross.
    p.Paint(P::RoundBox({96, 62}, {22, 40}, 6), Color{0.55f, 0.33f, 0.18f, 1});
    p.Paint(P::Circle({110, 62}, 4), Color{0.98f, 0.85f, 0.35f, 1});
    p.Paint(P::RoundBox({166, 96}, {26, 24}, 4), edge);
    p.Paint(P::RoundBox({166, 96}, {21, 19}, 3), Color{0.60f, 0.85f, 0.98f, 1});
    // The bars use the pane's own half sizes, 19 and 21, so they end exactly at the frame.
    p.Paint(P::RoundBox({166, 96}, {2, 19}, 1), edge);
    p.Paint(P::RoundBox({166, 96}, {21, 2}, 1), edge);
}

void PaintSchool(P& p) {
    const Color wall{0.96f, 0.96f, 0.98f, 1};
    const Color edge{0.35f, 0.38f, 0.50f, 1};
    const Color roof{0.25f, 0.45f, 0.85f, 1};
    // The flag: red over white, on its pole.
    p.Paint(P::Capsule({128, 160}, {128, 246}, 3), edge);
    p.Paint(P::RoundBox({152, 234}, {24, 8}, 1), Color{0.88f, 0.15f, 0.15f, 1});
    p.Paint(P::RoundBox({152, 218}, {24, 8}, 1), kWhite);
    // The stripes fill y 226 to 242 and 210 to 226; a half height of 16 around 226 encloses both.
    p.Paint(P::Outline(P::RoundBox({152, 226}, {24, 16}, 1), 2), edge);
    // The roof peaks at y = 180 and so hides the foot of the pole, which starts at 160.
    p.Paint(P::Grow(Triangle({16, 132}, {240, 132}, {128, 180}), 5), edge);
    p.Paint(Triangle({16, 132}, {240, 132}, {128, 180}), roof);
    p.Paint(P::RoundBox({128, 76}, {108, 58}, 4), edge);
    p.Paint(P::RoundBox({128, 76}, {102, 52}, 3), wall);
    // A row of windows and the door in the middle.
    for (float x : {48.0f, 84.0f, 172.0f, 208.0f}) {
        p.Paint(P::RoundBox({x, 92}, {13, 15}, 3), Color{0.60f, 0.85f, 0.98f, 1});
    }
    p.Paint(P::RoundBox({128, 56}, {22, 36}, 5), Color{0.55f, 0.33f, 0.18f, 1});
}

void PaintBasket(P& p) {
    const Color weave{0.78f, 0.55f, 0.30f, 1};
    const Color dark{0.52f, 0.33f, 0.15f, 1};
    const Color cushion{0.95f, 0.55f, 0.65f, 1};
    // The cushion reaches y = 160 and the basket's body, painted over it, only about 136, so just
    // its top shows.
    p.Paint(Ellipse({128, 120}, {110, 40}), cushion);
    p.Paint(P::Grow(P::RoundBox({128, 84}, {110, 52}, 40), 5), dark);
    p.Paint(P::RoundBox({128, 84}, {110, 52}, 40), weave);
    // The woven bands.
    for (int i = 0; i < 3; ++i) {
        const float y = 60 + static_cast<float>(i) * 24;
        p.Paint(P::RoundBox({128, y}, {100, 3}, 2), dark);
    }
    p.Paint(P::Outline(Ellipse({128, 134}, {112, 26}), 8), dark);
    // A fish toy waiting on the cushion.
    p.Paint(Ellipse({124, 160}, {30, 16}), Color{0.35f, 0.65f, 0.95f, 1});
    p.Paint(Triangle({150, 160}, {176, 176}, {176, 144}), Color{0.35f, 0.65f, 0.95f, 1});
    p.Paint(P::Circle({108, 164}, 4), kInk);
}

void PaintPond(P& p) {
    const Color grassEdge{0.35f, 0.62f, 0.28f, 1};
    const Color water{0.30f, 0.62f, 0.92f, 1};
    p.Paint(Ellipse({128, 110}, {118, 80}), grassEdge);
    // The water is 12 smaller in both radii and 2 lower, so the grass is 14 thick at the far bank
    // and 10 at the near one.
    p.Paint(Ellipse({128, 108}, {106, 68}), water);
    p.Paint(P::Outline(Ellipse({100, 100}, {40, 14}), 3), Color{0.75f, 0.90f, 1.0f, 1});
    p.Paint(P::Outline(Ellipse({160, 130}, {28, 9}), 3), Color{0.75f, 0.90f, 1.0f, 1});
    // A lily pad with a pink flower.
    p.Paint(P::Circle({172, 86}, 26), Color{0.30f, 0.70f, 0.30f, 1});
    // Cuts the pad's notch by painting over it, so the colour must stay that of the water around
    // it.
    p.Paint(Triangle({172, 86}, {200, 96}, {198, 76}), water);
    p.Paint(P::Circle({166, 92}, 9), Color{0.98f, 0.60f, 0.75f, 1});
    p.Paint(P::Circle({166, 92}, 4), Color{1, 0.9f, 0.4f, 1});
    // Reeds at the edge.
    p.Paint(P::Capsule({40, 120}, {34, 200}, 4), grassEdge);
    p.Paint(P::Capsule({54, 120}, {58, 190}, 4), grassEdge);
    p.Paint(Ellipse({34, 196}, {7, 18}), Color{0.55f, 0.35f, 0.18f, 1});
}

void PaintHeart(P& p) {
    p.Paint(P::Circle({84, 160}, 58), kWhite);
    p.Paint(P::Circle({172, 160}, 58), kWhite);
    // The top corners lie on the outer edges of the two circles, which at y = 134 are about 52
    // from their centres (84 - 52 = 32), so the lobes run into the point without a step.
    p.Paint(Triangle({32, 134}, {224, 134}, {128, 22}), kWhite);
    p.Paint(P::RoundBox({128, 140}, {60, 30}, 4), kWhite);
}

}  // namespace

// A name outside the table gives an empty Ref, as it does for the routes' "bima" and "tara".
Ref<Sprite> MazePicture(std::string_view name) {
    struct Entry {
        std::string_view name;
        void (*paint)(P&);
    };
    static constexpr Entry kPictures[] = {{"kucing", PaintCat},       {"bebek", PaintDuck},
                                          {"rumah", PaintHouse},      {"sekolah", PaintSchool},
                                          {"keranjang", PaintBasket}, {"kolam", PaintPond}};
    for (const Entry& e : kPictures) {
        // The prefix is shared with the icons below, so a table name such as "heart" or "disc"
        // would clash with their keys.
        if (e.name == name) return CachedPicture("maze_" + std::string(name), kSize, kSize, e.paint);
    }
    return {};
}

Ref<Sprite> HeartSprite() { return CachedPicture("maze_heart", kSize, kSize, PaintHeart); }

Ref<Sprite> RestartIcon() {
    return CachedPicture("maze_restart", 128, 128, [](P& p) {
        // Most of a ring, open at the top right, with the arrow's head at the open end.
        const P::Shape ring = P::Outline(P::Circle({64, 60}, 38), 12);
        // The large positive distance counts as far outside, so the quarter right of and above the
        // centre stays unpainted.
        p.Paint([ring](Vec2 q) { return (q.x > 64 && q.y > 60) ? 1e3f : ring(q); }, kWhite);
        // The head's base is centred on (64, 98), the top of the ring's circle (60 + 38), and it
        // points right into the gap.
        p.Paint(Triangle({64, 118}, {64, 78}, {96, 98}), kWhite);
    });
}

Ref<Sprite> TickIcon() {
    return CachedPicture("maze_tick", 128, 128, [](P& p) {
        p.Paint(P::Capsule({22, 66}, {52, 34}, 11), kWhite);
        p.Paint(P::Capsule({52, 34}, {108, 100}, 11), kWhite);
    });
}

Ref<Sprite> DiscSprite() {
    // A radius of 126 leaves 2 pixels free at each side, so the edge is not cut off by the
    // picture's border.
    return CachedPicture("maze_disc", kSize, kSize, [](P& p) { p.Paint(P::Circle({128, 128}, 126), kWhite); });
}

Ref<Sprite> DoneBadge() {
    return CachedPicture("maze_done", 128, 128, [](P& p) {
        p.Paint(P::Circle({64, 64}, 62), kWhite);
        // Being 6 smaller than the white disc, the green one leaves a white rim.
        p.Paint(P::Circle({64, 64}, 56), Color{0.25f, 0.68f, 0.35f, 1});
        p.Paint(P::Capsule({34, 66}, {56, 42}, 8), kWhite);
        p.Paint(P::Capsule({56, 42}, {96, 88}, 8), kWhite);
    });
}

Ref<Sprite> MazeMenuPicture() {
    return CachedPicture("maze_menu", kSize, kSize, [](P& p) {
        const Color floor{0.98f, 0.93f, 0.78f, 1};
        const Color wall{0.55f, 0.36f, 0.24f, 1};
        p.Paint(P::RoundBox({128, 128}, {120, 120}, 20), floor);
        p.Paint(P::Outline(P::RoundBox({128, 128}, {112, 112}, 16), 12), wall);
        // This wall spans y 60 to 240 and the next 16 to 196, so one leaves a door at the bottom
        // and the other at the top. The line passes them at y = 50 and y = 206.
        p.Paint(P::RoundBox({90, 150}, {8, 90}, 4), wall);
        p.Paint(P::RoundBox({166, 106}, {8, 90}, 4), wall);
        // The red line wound through the two doors.
        p.Paint(P::Capsule({46, 200}, {46, 50}, 7), Color{0.90f, 0.15f, 0.15f, 1});
        p.Paint(P::Capsule({46, 50}, {128, 50}, 7), Color{0.90f, 0.15f, 0.15f, 1});
        p.Paint(P::Capsule({128, 50}, {128, 206}, 7), Color{0.90f, 0.15f, 0.15f, 1});
        p.Paint(P::Capsule({128, 206}, {210, 206}, 7), Color{0.90f, 0.15f, 0.15f, 1});
        p.Paint(P::Capsule({210, 206}, {210, 60}, 7), Color{0.90f, 0.15f, 0.15f, 1});
        // The end discs come last, so they cover the line's two ends.
        p.Paint(P::Circle({46, 200}, 16), Color{0.25f, 0.45f, 0.85f, 1});
        p.Paint(P::Circle({210, 60}, 16), Color{0.30f, 0.72f, 0.40f, 1});
    });
}

}  // namespace scenes::art

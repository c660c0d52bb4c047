/*
 * Paints the earthquake cards, the check button's magnifier and the menu tile from simple shapes.
 * A card's name selects a painter, which CachedPicture receives with a key and a size. The
 * painters share one palette and a few helpers for the floor, head, crouching child and table.
 * Later shapes cover earlier ones, so the order of the Paint calls is the layering. Coordinates
 * are in picture units with y rising from the bottom edge.
 */
#include "scenes/SubmitPuzzle/SubmitPuzzlePictures.h"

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

constexpr int kW = 256, kH = 128;
constexpr Color kSkin{0.87f, 0.66f, 0.48f, 1};
constexpr Color kHair{0.16f, 0.11f, 0.08f, 1};
constexpr Color kShirt{0.98f, 0.60f, 0.20f, 1};
constexpr Color kTrousers{0.22f, 0.26f, 0.38f, 1};
constexpr Color kWood{0.62f, 0.40f, 0.20f, 1};
constexpr Color kFloor{0.80f, 0.74f, 0.64f, 1};
constexpr Color kWhite{1, 1, 1, 1};

// Boxes take a centre and half sizes, so this strip covers x 0 to 256 and y 0 to 16. Table legs
// and figures are placed to meet that upper edge.
void Floor(P& p) { p.Paint(P::RoundBox({128, 8}, {128, 8}, 0), kFloor); }

// The hair is a larger circle set a little higher and painted first, so the skin leaves only a cap
// of it showing. With r = 14 the hair rises 4.9 above the face and ends 2.1 short of the chin.
void Head(P& p, Vec2 c, float r) {
    p.Paint(P::Circle({c.x, c.y + r * 0.25f}, r * 1.1f), kHair);
    p.Paint(P::Circle(c, r), kSkin);
}

// A child down on hands and knees, head low: drop.
void PaintCrouch(P& p, float x) {
    // All parts are offsets from x, the middle of the back, so a painter moves the whole child
    // with one number.
    p.Paint(P::Capsule({x - 26, 22}, {x + 14, 22}, 10), kTrousers);      // shins on the floor
    p.Paint(P::RoundBox({x, 44}, {26, 18}, 14, 12), kShirt);              // the curled back
    p.Paint(P::Capsule({x + 22, 40}, {x + 34, 20}, 7), kSkin);            // an arm to the floor
    Head(p, {x + 34, 50}, 14);
}

// The legs span y 16 to 100: they start on the floor's upper edge and run 4 units into the top,
// whose underside is at 96. The crouching child's hair ends near 69, so the child fits beneath.
void PaintTable(P& p) {
    p.Paint(P::RoundBox({128, 104}, {96, 8}, 4), kWood);
    p.Paint(P::RoundBox({44, 58}, {6, 42}, 3), kWood);
    p.Paint(P::RoundBox({212, 58}, {6, 42}, 3), kWood);
}

void PaintDrop(P& p) {
    Floor(p);
    PaintCrouch(p, 118);
    // Shake lines: the ground is moving.
    for (int i = 0; i < 3; ++i) {
        // The lines are mirrored about x = 118, the child's own position: 196 and 40 both lie 78
        // away. Moving the child means moving both sets.
        const float y = 40 + 22 * static_cast<float>(i);
        p.Paint(P::Capsule({196, y}, {214, y + 8}, 3), Color{0.45f, 0.45f, 0.50f, 1});
        p.Paint(P::Capsule({40, y}, {22, y + 8}, 3), Color{0.45f, 0.45f, 0.50f, 1});
    }
}

void PaintCover(P& p) {
    Floor(p);
    PaintTable(p);
    PaintCrouch(p, 120);
}

void PaintHold(P& p) {
    Floor(p);
    PaintTable(p);
    PaintCrouch(p, 112);
    // Both hands round the table leg.
    p.Paint(P::Capsule({150, 44}, {206, 60}, 7), kSkin);
    // The hands are painted after the table so that they lie over its right leg, which spans x 206
    // to 218. They must follow if PaintTable moves that leg.
    p.Paint(P::Circle({206, 62}, 10), kSkin);
    p.Paint(P::Circle({206, 44}, 10), kSkin);
}

void PaintGoOut(P& p) {
    p.Paint(P::RoundBox({128, 10}, {128, 10}, 0), Color{0.50f, 0.78f, 0.38f, 1});
    // The green evacuation point sign.
    p.Paint(P::Capsule({200, 20}, {200, 70}, 4), Color{0.55f, 0.55f, 0.58f, 1});
    p.Paint(P::RoundBox({200, 92}, {34, 26}, 6), kWhite);
    p.Paint(P::RoundBox({200, 92}, {30, 22}, 5), Color{0.08f, 0.58f, 0.30f, 1});
    for (int i = -1; i <= 1; ++i) {
        // Three small figures at x 187, 200 and 213, inside the green field that spans 170 to 230.
        const float x = 200 + 13 * static_cast<float>(i);
        p.Paint(P::Circle({x, 99}, 4), kWhite);
        p.Paint(P::RoundBox({x, 86}, {4, 6}, 2), kWhite);
    }
    // A child walking calmly towards it, and the way to go.
    p.Paint(P::Capsule({66, 22}, {74, 50}, 6), kTrousers);
    p.Paint(P::Capsule({86, 22}, {78, 50}, 6), kTrousers);
    p.Paint(P::RoundBox({76, 66}, {14, 20}, 8), kShirt);
    Head(p, {76, 98}, 13);
    // The shaft and both strokes of the arrowhead meet at {150, 60}, short of the sign's left edge
    // at 166.
    p.Paint(P::Capsule({110, 60}, {150, 60}, 5), Color{0.25f, 0.45f, 0.85f, 1});
    p.Paint(P::Capsule({150, 60}, {138, 72}, 5), Color{0.25f, 0.45f, 0.85f, 1});
    p.Paint(P::Capsule({150, 60}, {138, 48}, 5), Color{0.25f, 0.45f, 0.85f, 1});
}

void PaintLift(P& p) {
    Floor(p);
    // Lift doors in a steel frame, with the up and down buttons beside them.
    p.Paint(P::RoundBox({110, 66}, {52, 56}, 4), Color{0.45f, 0.47f, 0.52f, 1});
    p.Paint(P::RoundBox({88, 62}, {24, 50}, 2), Color{0.75f, 0.78f, 0.82f, 1});
    p.Paint(P::RoundBox({132, 62}, {24, 50}, 2), Color{0.75f, 0.78f, 0.82f, 1});
    p.Paint(P::RoundBox({190, 66}, {14, 26}, 4), Color{0.45f, 0.47f, 0.52f, 1});
    p.Paint(P::Circle({190, 78}, 7), kWhite);
    p.Paint(P::Circle({190, 54}, 7), kWhite);
}

void PaintWindow(P& p) {
    Floor(p);
    // A big glass window, and a child standing right by it.
    p.Paint(P::RoundBox({96, 70}, {62, 50}, 4), kWood);
    // The glass is 6 units smaller than the wood on each side, which leaves the frame; the two
    // bars after it divide it into four panes.
    p.Paint(P::RoundBox({96, 70}, {56, 44}, 2), Color{0.62f, 0.85f, 0.98f, 1});
    p.Paint(P::RoundBox({96, 70}, {3, 44}, 0), kWood);
    p.Paint(P::RoundBox({96, 70}, {56, 3}, 0), kWood);
    p.Paint(P::Capsule({72, 90}, {84, 104}, 3), Color{1, 1, 1, 0.8f});
    p.Paint(P::Capsule({184, 18}, {186, 46}, 7), kTrousers);
    p.Paint(P::Capsule({204, 18}, {202, 46}, 7), kTrousers);
    p.Paint(P::RoundBox({194, 64}, {16, 22}, 8), kShirt);
    Head(p, {194, 98}, 14);
}

}  // namespace

// The names must match the picture field of the cards in the puzzle scene. An unknown name returns
// before CachedPicture is called, so no picture is made for it. The prefix sets these keys apart:
// "lift" becomes "quake_lift".
Ref<Sprite> QuakeCardPicture(std::string_view name) {
    void (*paint)(P&) = nullptr;
    if (name == "merunduk") paint = PaintDrop;
    if (name == "berlindung") paint = PaintCover;
    if (name == "berpegangan") paint = PaintHold;
    if (name == "keluar") paint = PaintGoOut;
    if (name == "lift") paint = PaintLift;
    if (name == "jendela") paint = PaintWindow;
    if (!paint) return {};
    return CachedPicture("quake_" + std::string(name), kW, kH, paint);
}

Ref<Sprite> CheckButtonPicture() {
    return CachedPicture("submit_check", 128, 128, [](P& p) {
        // The handle starts 24 right of and 24 below the lens centre, about 34 units away, so its
        // round end runs into the ring of radius 36 without a gap.
        p.Paint(P::Capsule({82, 46}, {112, 16}, 11), kWhite);
        p.Paint(P::Outline(P::Circle({58, 70}, 36), 11), kWhite);
        p.Paint(P::Circle({58, 70}, 26), Color{1, 1, 1, 0.35f});
    });
}

Ref<Sprite> SubmitPuzzleMenuPicture() {
    return CachedPicture("submit_menu", 256, 256, [](P& p) {
        const Color slot{1, 1, 1, 0.9f};
        // Three slots in a row, the first filled, a card on its way into the second.
        for (int i = 0; i < 3; ++i) {
            // The slots' centres fall at x 48, 128 and 208.
            p.Paint(P::Outline(P::RoundBox({48 + 80 * static_cast<float>(i), 80}, {34, 44}, 8), 5), slot);
        }
        p.Paint(P::RoundBox({48, 80}, {30, 40}, 7), Color{0.98f, 0.60f, 0.20f, 1});
        // The same tilted box grown by 5 and painted first gives the yellow card its white edge;
        // both calls must keep the same centre, size and tilt.
        p.Paint(P::Grow(P::RoundBox({150, 180}, {30, 40}, 7, -12), 5), kWhite);
        p.Paint(P::RoundBox({150, 180}, {30, 40}, 7, -12), Color{0.98f, 0.80f, 0.18f, 1});
        // This short stroke ends at {128, 124}, the middle of the second slot's top edge, and so
        // shows where the card is going.
        p.Paint(P::Capsule({136, 136}, {128, 124}, 5), kWhite);
    });
}

}  // namespace scenes::art

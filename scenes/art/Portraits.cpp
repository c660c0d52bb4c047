#include "scenes/art/Portraits.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Core/Log.h"
#include "engine/Math/Color.h"
#include "engine/Media/Sprite.h"
#include "scenes/art/CachedPicture.h"
#include "scenes/art/PicturePainter.h"

namespace scenes::art {

using engine::Color;

namespace {

// The drawing functions use fixed coordinates for this size, so changing it alone would crop the
// picture or leave empty space, not scale it.
constexpr int kSize = 128;

using Shape = PicturePainter::Shape;

Shape Circle(float cx, float cy, float r) { return PicturePainter::Circle({cx, cy}, r); }
// A circle cut by a horizontal line: only the part above (or below) `cutY` counts.
Shape CircleAbove(float cx, float cy, float r, float cutY) {
    // The larger of two distances is the overlap of two shapes; cutY - p.y is negative above the
    // line.
    return [=](engine::Vec2 p) { return std::max(std::hypot(p.x - cx, p.y - cy) - r, cutY - p.y); };
}
// The lower half of a ring: a smile.
Shape Smile(float cx, float cy, float r, float width) {
    return [=](engine::Vec2 p) {
        // Keeps the part of the ring below cy - 0.35 * r. For the mouth, with cy = 52 and r = 15,
        // that is y below 46.75.
        return std::max(std::abs(std::hypot(p.x - cx, p.y - cy) - r) - width / 2, p.y - (cy - r * 0.35f));
    };
}

const Color kSkin{0.96f, 0.78f, 0.62f, 1};
const Color kSkinShade{0.88f, 0.66f, 0.50f, 1};
const Color kEye{0.16f, 0.12f, 0.12f, 1};
const Color kCheek{0.98f, 0.55f, 0.58f, 0.55f};
const Color kMouth{0.70f, 0.25f, 0.25f, 1};

// The upper half of a ring: a frown.
Shape Frown(float cx, float cy, float r, float width) {
    return [=](engine::Vec2 p) {
        return std::max(std::abs(std::hypot(p.x - cx, p.y - cy) - r) - width / 2, (cy + r * 0.35f) - p.y);
    };
}

void Face(PicturePainter& p, bool sad) {
    p.Paint(Circle(20, 60, 9), kSkinShade);  // ears
    p.Paint(Circle(108, 60, 9), kSkinShade);
    p.Paint(Circle(64, 58, 44), kSkin);
    p.Paint(Circle(48, 62, 5.5f), kEye);
    p.Paint(Circle(80, 62, 5.5f), kEye);
    p.Paint(Circle(49.8f, 64, 1.8f), Color::white());
    p.Paint(Circle(81.8f, 64, 1.8f), Color::white());
    p.Paint(Circle(37, 47, 7), kCheek);
    p.Paint(Circle(91, 47, 7), kCheek);
    if (!sad) {
        p.Paint(Smile(64, 52, 15, 3.5f), kMouth);
        return;
    }
    p.Paint(Frown(64, 30, 13, 3.5f), kMouth);
}

// Brows raised at their inner ends: worried. Painted last, over any fringe.
void WorriedBrows(PicturePainter& p) {
    p.Paint(PicturePainter::Capsule({39, 73}, {54, 78}, 2.2f), kEye);
    p.Paint(PicturePainter::Capsule({89, 73}, {74, 78}, 2.2f), kEye);
}

void DrawBima(PicturePainter& p, bool sad) {
    const Color hair{0.17f, 0.12f, 0.10f, 1};
    Face(p, sad);
    // Short hair: a cap over the top of the head and a small fringe.
    p.Paint(CircleAbove(64, 62, 47, 78), hair);
    p.Paint(Circle(50, 84, 10), hair);
    p.Paint(Circle(70, 86, 9), hair);
    if (sad) WorriedBrows(p);
}

void DrawTara(PicturePainter& p, bool sad) {
    const Color hair{0.30f, 0.17f, 0.10f, 1};
    const Color clip{0.95f, 0.40f, 0.62f, 1};
    // Long hair behind the face, down to the shoulders.
    p.Paint(CircleAbove(64, 62, 56, 14), hair);
    Face(p, sad);
    p.Paint(CircleAbove(64, 62, 48, 80), hair);
    p.Paint(Circle(44, 86, 12), hair);
    p.Paint(Circle(96, 96, 8), clip);
    p.Paint(Circle(108, 100, 6), clip);
    p.Paint(Circle(96, 96, 2.5f), Color::white());
    if (sad) WorriedBrows(p);
}

// The disaster-response officer: a grown-up face under an orange safety helmet with a white badge,
// and the collar of the orange uniform.
void DrawPetugas(PicturePainter& p, bool sad) {
    const Color uniform{0.95f, 0.45f, 0.10f, 1};
    const Color helmet{0.98f, 0.55f, 0.12f, 1};
    const Color helmetShade{0.85f, 0.40f, 0.08f, 1};
    const Color hair{0.14f, 0.10f, 0.08f, 1};
    // The uniform's shoulders below the chin.
    p.Paint(CircleAbove(64, -6, 46, -40), uniform);
    p.Paint(PicturePainter::RoundBox({64, 10}, {9, 9}, 2, 45), Color::white());  // the open collar
    p.Paint(Circle(22, 56, 8), hair);  // sideburns under the helmet
    p.Paint(Circle(106, 56, 8), hair);
    Face(p, sad);
    // A short moustache: a grown-up, friendly officer.
    p.Paint(PicturePainter::Capsule({57, 45}, {71, 45}, 2.2f), hair);
    // The helmet: a dome with a ridge and a brim all round.
    p.Paint(CircleAbove(64, 70, 46, 72), helmet);
    p.Paint(PicturePainter::RoundBox({64, 73}, {56, 5}, 4), helmetShade);
    p.Paint(PicturePainter::RoundBox({64, 100}, {5, 16}, 4), helmetShade);
    p.Paint(Circle(64, 92, 8), Color::white());
    p.Paint(PicturePainter::RoundBox({64, 92}, {1.6f, 5}, 0.5f), uniform);  // a cross on the badge
    p.Paint(PicturePainter::RoundBox({64, 92}, {5, 1.6f}, 0.5f), uniform);
    if (sad) WorriedBrows(p);
}

}  // namespace

engine::Ref<engine::Sprite> Portrait(std::string_view name) { return Portrait(name, ""); }

engine::Ref<engine::Sprite> Portrait(std::string_view name, std::string_view mood) {
    void (*draw)(PicturePainter&, bool) = nullptr;
    if (name == "bima") draw = DrawBima;
    if (name == "tara") draw = DrawTara;
    if (name == "petugas") draw = DrawPetugas;
    if (!draw) {
        engine::Log::Error("[Portraits] No portrait is drawn for \"" + std::string(name) + "\".");
        return {};
    }
    if (mood.empty()) return CachedPicture(name, kSize, kSize, [draw](PicturePainter& p) { draw(p, false); });
    if (mood != "sad") {
        engine::Log::Error("[Portraits] No \"" + std::string(mood) + "\" face is drawn for \"" + std::string(name) +
                           "\".");
        return {};
    }
    return CachedPicture(std::string(name) + "_sad", kSize, kSize, [draw](PicturePainter& p) { draw(p, true); });
}

}  // namespace scenes::art

/*
 * Paints the settings icons on a 256 x 256 canvas from simple shapes laid over one another, later
 * shapes covering earlier ones. The switch pictures share the same parts: a disc whose colour
 * tells on from off, the white symbol, and for off a cross-bar on top. CachedPicture receives a
 * distinct name with each painter.
 */
#include "scenes/Settings/SettingsPictures.h"

#include <cmath>

#include "engine/Media/Sprite.h"
#include "scenes/art/CachedPicture.h"
#include "scenes/art/PicturePainter.h"

namespace scenes::art {

using engine::Color;
using P = PicturePainter;

namespace {

constexpr int kSide = 256;
constexpr Color kOnFace{0.30f, 0.72f, 0.40f, 1};
constexpr Color kOffFace{0.62f, 0.64f, 0.68f, 1};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kCross{0.90f, 0.30f, 0.30f, 1};

void PaintDisc(P& p, Color face) {
    // The faint dark disc is 6 pixels larger in radius than the face, which leaves a soft rim
    // around it.
    p.Paint(P::Circle({128, 128}, 124), Color{0, 0, 0, 0.15f});
    p.Paint(P::Circle({128, 128}, 118), face);
}

// Two joined eighth notes.
void PaintNotes(P& p) {
    p.Paint(P::Circle({92, 84}, 26), kWhite);
    p.Paint(P::Circle({172, 100}, 26), kWhite);
    p.Paint(P::Capsule({114, 90}, {114, 190}, 7), kWhite);
    p.Paint(P::Capsule({194, 106}, {194, 206}, 7), kWhite);
    // The beam runs between the tops of both stems, so its ends must move with theirs.
    p.Paint(P::Capsule({114, 190}, {194, 206}, 12), kWhite);
}

// A loudspeaker with two waves.
void PaintSpeaker(P& p) {
    p.Paint(P::RoundBox({78, 128}, {20, 28}, 6), kWhite);
    // Eleven strokes fan out into a solid cone, from 4 pixels apart at the left to 11 at the
    // right. Each is 14 thick, so neighbours overlap and leave no gaps; i = 5 runs from y 148 to y
    // 183.
    for (int i = -5; i <= 5; ++i) {
        p.Paint(P::Capsule({88, 128 + static_cast<float>(i) * 4}, {136, 128 + static_cast<float>(i) * 11}, 7), kWhite);
    }
    p.Paint(P::Capsule({160, 160}, {172, 128}, 8), kWhite);
    p.Paint(P::Capsule({172, 128}, {160, 96}, 8), kWhite);
    p.Paint(P::Capsule({186, 186}, {204, 128}, 8), kWhite);
    p.Paint(P::Capsule({204, 128}, {186, 70}, 8), kWhite);
}

void PaintCrossedOut(P& p) {
    // The wider white bar goes first and shows as a 5 pixel edge around the red one.
    p.Paint(P::Capsule({62, 194}, {194, 62}, 15), kWhite);
    p.Paint(P::Capsule({62, 194}, {194, 62}, 10), kCross);
}

}  // namespace

engine::Ref<engine::Sprite> MusicOnPicture() {
    return CachedPicture("settings_music_on", kSide, kSide, [](P& p) {
        PaintDisc(p, kOnFace);
        PaintNotes(p);
    });
}

engine::Ref<engine::Sprite> MusicOffPicture() {
    return CachedPicture("settings_music_off", kSide, kSide, [](P& p) {
        PaintDisc(p, kOffFace);
        PaintNotes(p);
        PaintCrossedOut(p);
    });
}

engine::Ref<engine::Sprite> SoundOnPicture() {
    return CachedPicture("settings_sound_on", kSide, kSide, [](P& p) {
        PaintDisc(p, kOnFace);
        PaintSpeaker(p);
    });
}

engine::Ref<engine::Sprite> SoundOffPicture() {
    return CachedPicture("settings_sound_off", kSide, kSide, [](P& p) {
        PaintDisc(p, kOffFace);
        PaintSpeaker(p);
        PaintCrossedOut(p);
    });
}

engine::Ref<engine::Sprite> SettingsMenuPicture() {
    return CachedPicture("settings_menu", kSide, kSide, [](P& p) {
        const Color cog{0.95f, 0.95f, 0.98f, 1};
        const Color hole{0.35f, 0.40f, 0.50f, 1};
        for (int i = 0; i < 8; ++i) {
            // Eight teeth at steps of an eighth of a turn, in radians; the rotation passed to
            // RoundBox is converted to degrees. For i = 2 the tooth sits at (128, 220), turned by
            // 90. The disc of radius 90 painted afterwards hides the inner ends, leaving about 24
            // pixels of each tooth showing.
            const float a = static_cast<float>(i) * 0.7853982f;
            p.Paint(P::RoundBox({128 + 92 * std::cos(a), 128 + 92 * std::sin(a)}, {22, 26}, 6, a * 57.29578f), cog);
        }
        p.Paint(P::Circle({128, 128}, 90), cog);
        p.Paint(P::Circle({128, 128}, 38), hole);
    });
}

}  // namespace scenes::art

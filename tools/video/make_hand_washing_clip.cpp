// Makes the game's short film on washing hands with soap (assets/video/cuci_tangan.mp4): six
// pictures drawn by code, one per step, each shown while the narrator says its line (the voices
// tools/make-voices made from assets/dialog/videoplayer_narration.json). Run through tools/make-video.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "ClipWriter.h"
#include "engine/Math/Color.h"
#include "engine/Math/Vec2.h"
#include "engine/Media/AudioClip.h"
#include "scenes/art/PicturePainter.h"

namespace {

using engine::Color;
using engine::Vec2;
using P = scenes::art::PicturePainter;

constexpr int kWidth = 480, kHeight = 270, kFps = 12;
constexpr int kSoundRate = 16000;
// Seconds of silence before the first line, between two lines and after the last.
constexpr double kLeadIn = 0.4, kGap = 0.35, kTail = 0.9;
constexpr float kPi = 3.14159265f;

const Color kWall{0.80f, 0.91f, 0.97f, 1};
const Color kTile{0.90f, 0.96f, 1.0f, 1};
const Color kSink{0.97f, 0.98f, 1.0f, 1};
const Color kSinkEdge{0.70f, 0.76f, 0.84f, 1};
const Color kSkin{0.96f, 0.78f, 0.62f, 1};
const Color kSkinEdge{0.66f, 0.45f, 0.32f, 1};
const Color kWater{0.30f, 0.62f, 0.95f, 0.85f};
const Color kSoap{0.98f, 0.52f, 0.68f, 1};
const Color kFoam{1, 1, 1, 0.92f};
const Color kFoamEdge{0.62f, 0.78f, 0.92f, 1};
const Color kTowel{0.30f, 0.72f, 0.42f, 1};
const Color kTowelStripe{0.85f, 0.96f, 0.86f, 1};
const Color kMetal{0.58f, 0.63f, 0.70f, 1};
const Color kSparkle{1.0f, 0.92f, 0.35f, 1};

// Joins shapes into one by taking the smallest of their values at each point. The parts are moved
// into the returned function, which therefore outlives the caller's list. With no parts the value
// is 1e9 everywhere.
P::Shape Union(std::vector<P::Shape> parts) {
    return [parts = std::move(parts)](Vec2 q) {
        float d = 1e9f;
        for (const auto& s : parts) d = std::min(d, s(q));
        return d;
    };
}

// Turns counter-clockwise, with y pointing up: (0, 1) at 90 degrees becomes (-1, 0). A hand at -28
// degrees therefore leans to the right.
Vec2 Rotated(Vec2 v, float degrees) {
    const float a = degrees * kPi / 180.0f;
    return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a)};
}

// A hand from its wrist, fingers up at 0 degrees; `left` puts the thumb on the right side.
void Hand(P& p, Vec2 wrist, float degrees, bool left, float scale = 1.0f) {
    // From the hand's own coordinates, wrist at (0, 0), to the picture's. Mirroring comes before
    // the turn, so that the same angle leans either hand the same way.
    auto at = [&](Vec2 local) {
        if (!left) local.x = -local.x;
        const Vec2 r = Rotated({local.x * scale, local.y * scale}, degrees);
        return Vec2{wrist.x + r.x, wrist.y + r.y};
    };
    std::vector<P::Shape> parts;
    // The palm reaches from 6 to 70 above the wrist; the fingers start at 62 and the thumb inside
    // its side, so that they join without a gap.
    parts.push_back(P::RoundBox(at({0, 38}), {27 * scale, 32 * scale}, 14 * scale, degrees));
    const float xs[4] = {-20, -7, 6, 19};
    const float tops[4] = {98, 106, 104, 94};
    for (int i = 0; i < 4; ++i) parts.push_back(P::Capsule(at({xs[i], 62}), at({xs[i], tops[i]}), 6.5f * scale));
    parts.push_back(P::Capsule(at({24, 34}), at({46, 64}), 7.5f * scale));
    const P::Shape hand = Union(std::move(parts));
    // The larger outline goes under the skin and leaves a rim. Joining the parts first keeps that
    // rim out of the places where fingers and palm meet. Its width does not follow `scale`.
    p.Paint(P::Grow(hand, 2.5f), kSkinEdge);
    p.Paint(hand, kSkin);
}

// Painted back to front: rim, foam, and a highlight to the upper left, since y grows upwards.
void Bubble(P& p, Vec2 c, float r) {
    p.Paint(P::Circle(c, r + 1.5f), kFoamEdge);
    p.Paint(P::Circle(c, r), kFoam);
    p.Paint(P::Circle({c.x - r * 0.35f, c.y + r * 0.35f}, r * 0.25f), Color{1, 1, 1, 1});
}

// The thin tail points up, as the drop falls.
void Drop(P& p, Vec2 c) {
    p.Paint(P::Circle(c, 4.5f), kWater);
    p.Paint(P::Capsule(c, {c.x, c.y + 7}, 2.5f), kWater);
}

// The wash basin against a tiled wall: every picture stands in it.
P Room(bool tap) {
    P p(kWidth, kHeight);
    // Reaches 4 pixels past the picture on every side, so that the wall's own edge never shows.
    p.Paint(P::RoundBox({kWidth / 2.0f, kHeight / 2.0f}, {kWidth / 2.0f + 4, kHeight / 2.0f + 4}, 0), kWall);
    for (int x = 40; x < kWidth; x += 48) p.Paint(P::Capsule({float(x), 70}, {float(x), float(kHeight)}, 1.2f), kTile);
    for (int y = 94; y < kHeight; y += 48) p.Paint(P::Capsule({0, float(y)}, {float(kWidth), float(y)}, 1.2f), kTile);
    p.Paint(P::RoundBox({270, 22}, {232, 52}, 30), kSinkEdge);
    p.Paint(P::RoundBox({270, 26}, {225, 46}, 26), kSink);
    if (tap) {
        // The spout ends at (270, 208). The water in Wet and Rinse starts at (270, 204), so move
        // them together.
        p.Paint(P::Capsule({330, 262}, {330, 222}, 11), kMetal);
        p.Paint(P::Capsule({330, 222}, {270, 222}, 9), kMetal);
        p.Paint(P::Capsule({270, 222}, {270, 208}, 8), kMetal);
        p.Paint(P::RoundBox({330, 262}, {22, 6}, 3), kMetal);
    }
    return p;
}

using Scene = void (*)(P& p, float t);  // t: seconds into the step

// The stream is painted before the hands, which then cover it.
void Wet(P& p, float t) {
    p.Paint(P::Capsule({270, 204}, {270, 112}, 6), kWater);
    Hand(p, {214, 34}, -28, true);
    Hand(p, {326, 34}, 28, false);
    for (int i = 0; i < 5; ++i) {
        // Runs from 0 to 1 and starts again, with the five drops a fifth of a cycle apart. At t =
        // 1 the first has phase 0.4 and stands at 112 - 28 = 84.
        const float phase = std::fmod(t * 1.4f + i * 0.2f, 1.0f);
        Drop(p, {248.0f + 11.0f * i, 112 - 70 * phase});
    }
}

// The bar bobs 6 pixels either way, and the bubbles take their start from its height, so they move
// with it while rising.
void Soap(P& p, float t) {
    Hand(p, {214, 34}, -28, true);
    Hand(p, {326, 34}, 28, false);
    const float y = 132 + 6 * std::sin(t * 3);
    p.Paint(P::RoundBox({270, y}, {34, 17}, 10), kSoap);
    p.Paint(P::RoundBox({262, y + 6}, {14, 4}, 3), Color{1, 0.85f, 0.9f, 1});
    for (int i = 0; i < 3; ++i) {
        const float phase = std::fmod(t * 0.5f + i * 0.33f, 1.0f);
        Bubble(p, {250.0f + 20 * i, y + 24 + 90 * phase}, 5 + 2.0f * i);
    }
}

void Scrub(P& p, float t) {
    // Added to one hand and taken from the other, so they rub against each other: the wrists are
    // 68 - 2dx apart, between 50 and 86.
    const float dx = 9 * std::sin(t * 7);
    Hand(p, {236 + dx, 26}, -12, true);
    Hand(p, {304 - dx, 26}, 12, false);
    for (int i = 0; i < 10; ++i) {
        // 0.63 is about a tenth of a full turn, which spreads the ten bubbles evenly. The factor
        // 1.3 below makes them weave instead of following a plain ellipse.
        const float a = i * 0.63f + t * 1.5f;
        Bubble(p, {270 + 62 * std::cos(a), 100 + 36 * std::sin(a * 1.3f)}, 5 + (i % 3) * 2.5f);
    }
}

void Nails(P& p, float t) {
    Hand(p, {180, 92}, -84, true);  // lying flat, palm up
    // The point the scrubbing fingertips circle, 10 pixels sideways and 6 up and down.
    const Vec2 tip{290 + 10 * std::cos(t * 6), 104 + 6 * std::sin(t * 6)};
    // The wrist is set back from `tip` by about a hand's length. At 172 degrees and scale 0.95 the
    // longest finger ends some 3 pixels from `tip`; a change to the angle or scale needs a new
    // offset.
    Hand(p, {tip.x + 18, tip.y + 96}, 172, false, 0.95f);  // fingertips down into the palm
    for (int i = 0; i < 6; ++i) {
        const float a = i * 1.05f + t * 2;
        Bubble(p, {270 + 48 * std::cos(a), 120 + 24 * std::sin(a)}, 4 + (i % 2) * 3.0f);
    }
}

// Even indices are bubbles and odd ones drops, all falling, so that the foam is seen washing off.
void Rinse(P& p, float t) {
    p.Paint(P::Capsule({270, 204}, {270, 112}, 6), kWater);
    Hand(p, {232, 30}, -16, true);
    Hand(p, {308, 30}, 16, false);
    for (int i = 0; i < 6; ++i) {
        const float phase = std::fmod(t * 0.9f + i * 0.17f, 1.0f);
        if (i % 2 == 0) Bubble(p, {236.0f + 14 * i, 110 - 70 * phase}, 4);
        else Drop(p, {236.0f + 14 * i, 112 - 80 * phase});
    }
}

void Dry(P& p, float t) {
    Hand(p, {226, 92}, -14, true);
    Hand(p, {314, 92}, 14, false);
    // Painted over the hands: it covers up to y = 154, while the longest fingers reach about 195
    // and stay visible.
    p.Paint(P::RoundBox({270, 96}, {118, 58}, 16), kTowel);
    for (int i = 0; i < 3; ++i) p.Paint(P::RoundBox({270, 62.0f + 18 * i}, {112, 3}, 2), kTowelStripe);
    for (int i = 0; i < 4; ++i) {
        // Swings between 0 and 1, so the arms measure 5 to 12. The offset of 1.7 per star keeps
        // them from twinkling together.
        const float glow = 0.5f + 0.5f * std::sin(t * 5 + i * 1.7f);
        const Vec2 c{150.0f + 80 * i, 214.0f - 14 * (i % 2)};
        const float r = 5 + 7 * glow;
        p.Paint(P::RoundBox(c, {r, 2.2f}, 1.5f, 0), kSparkle);
        p.Paint(P::RoundBox(c, {r, 2.2f}, 1.5f, 90), kSparkle);
    }
}

// One step of the film: its scene, whether the room shows the tap, and its narration file relative
// to the assets folder.
struct Step {
    Scene draw;
    bool tap;
    const char* voice;
};

}  // namespace

// The narration sets the timing. The lines are loaded and joined first, which gives each step's
// end and the frame count; the callback then finds the step for each frame and paints it. Returns
// 2 for wrong arguments and 1 when a voice or the film fails.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s ASSETS_FOLDER OUTPUT.mp4\n", argv[0]);
        return 2;
    }
    const std::filesystem::path assets = argv[1];
    const Step steps[] = {
        {Wet, true, "voice/videoplayer_narration_1.wav"},   {Soap, false, "voice/videoplayer_narration_2.wav"},
        {Scrub, false, "voice/videoplayer_narration_3.wav"}, {Nails, false, "voice/videoplayer_narration_4.wav"},
        {Rinse, true, "voice/videoplayer_narration_5.wav"},  {Dry, false, "voice/videoplayer_narration_6.wav"},
    };
    constexpr int kSteps = static_cast<int>(std::size(steps));

    // The sound: each line after the one before, with a breath between; a step lasts its line.
    ClipSpec spec;
    spec.width = kWidth;
    spec.height = kHeight;
    spec.frameRate = kFps;
    spec.keyframeEvery = kFps * 4;
    spec.h264Crf = 28;
    spec.soundRate = kSoundRate;
    spec.soundBitRate = 24000;
    std::vector<double> ends;
    spec.sound.assign(static_cast<std::size_t>(kLeadIn * kSoundRate), 0.0f);
    for (int i = 0; i < kSteps; ++i) {
        engine::AudioClip* line = engine::AudioClip::LoadFromFile(assets / steps[i].voice);
        // The samples are joined without resampling or mixing down, so another rate or channel
        // count would play wrongly and upset the step times.
        if (!line || line->frequency() != kSoundRate || line->channels() != 1) {
            std::fprintf(stderr, "%s: missing or not 16 kHz mono (run tools/make-voices)\n", steps[i].voice);
            return 1;
        }
        spec.sound.insert(spec.sound.end(), line->data().begin(), line->data().end());
        // The pause belongs to the step before it, so its picture stays during the silence.
        const double pause = i + 1 == kSteps ? kTail : kGap;
        spec.sound.insert(spec.sound.end(), static_cast<std::size_t>(pause * kSoundRate), 0.0f);
        // Taken from the total sample count, so that rounding does not add up. A first line of 2 s
        // gives 6400 + 32000 + 5600 = 44000 samples, an end at 2.75 s; frame 33, at exactly 2.75
        // s, is then the first of the second step.
        ends.push_back(static_cast<double>(spec.sound.size()) / kSoundRate);
    }
    // Rounded up, so that the pictures last at least as long as the sound: 20.03 s gives 241
    // frames.
    spec.frameCount = static_cast<int>(std::ceil(ends.back() * kFps));

    // Each background is painted once; index 1 has the tap.
    std::vector<P> rooms = {Room(false), Room(true)};
    std::string error;
    const bool ok = WriteClip(argv[2], spec, [&](int frame, std::span<std::uint8_t> rgba) {
        const double at = static_cast<double>(frame) / kFps;
        // The search stops at the last step, which also takes any frame past the final end.
        int step = 0;
        while (step + 1 < kSteps && at >= ends[static_cast<std::size_t>(step)]) ++step;
        const double begin = step == 0 ? 0.0 : ends[static_cast<std::size_t>(step - 1)];
        // A copy, since the scene paints onto it and the room is needed again for later frames.
        P p = rooms[steps[step].tap ? 1 : 0];
        // Scenes get the time since their own step began, so each animation starts from zero.
        steps[step].draw(p, static_cast<float>(at - begin));
        // The painter keeps the bottom row first; the writer takes the top row first.
        const auto& px = p.pixels();
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const engine::Color32 c = px[static_cast<std::size_t>((kHeight - 1 - y) * kWidth + x)].ToColor32();
                std::uint8_t* d = rgba.data() + (static_cast<std::size_t>(y) * kWidth + x) * 4;
                d[0] = c.r;
                d[1] = c.g;
                d[2] = c.b;
                d[3] = 255;
            }
        }
    }, error);
    if (!ok) {
        std::fprintf(stderr, "%s: %s\n", argv[2], error.c_str());
        return 1;
    }
    std::printf("%s: %d frames, %.1f s\n", argv[2], spec.frameCount, static_cast<double>(spec.frameCount) / kFps);
    return 0;
}

/*
 * Builds the win celebration in Celebrate and animates it in Update until it destroys itself.
 * Celebrate makes one root object and hangs the star, the confetti and the sound on it, so
 * destroying that root ends everything at once. The component keeps plain pointers to the images,
 * which are children of its own object, and Update moves, turns and fades them by unscaled time.
 */
#include "scenes/Celebration.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/GameObject.h"
#include "engine/Core/Random.h"
#include "engine/Core/Time.h"
#include "engine/Media/AudioSource.h"
#include "engine/Media/Sprite.h"
#include "engine/UI/Image.h"
#include "engine/Core/RectTransform.h"
#include "scenes/Widgets.h"
#include "scenes/art/CachedPicture.h"
#include "scenes/art/Sounds.h"

namespace scenes {

using namespace engine;
using P = art::PicturePainter;

namespace {

constexpr int kPieces = 36;
constexpr float kGravity = -1400;  // units per second squared
constexpr float kStarSize = 360;

constexpr Color kConfetti[] = {
    {0.98f, 0.80f, 0.18f, 1}, {0.90f, 0.30f, 0.30f, 1}, {0.30f, 0.72f, 0.40f, 1},
    {0.25f, 0.45f, 0.85f, 1}, {0.92f, 0.40f, 0.62f, 1}, {0.98f, 0.60f, 0.20f, 1},
};

// A golden star: five rounded rays around a round middle, with a smile.
Ref<Sprite> StarPicture() {
    return art::CachedPicture("celebration_star", 256, 256, [](P& p) {
        const Color edge{0.85f, 0.55f, 0.05f, 1};
        const Color gold{1.0f, 0.84f, 0.20f, 1};
        const Vec2 c{128, 124};
        // The first pass paints the rays and the middle 7 units larger in the edge colour and the
        // second covers them in gold, so a rim shows only around the outline of the whole star.
        for (int pass = 0; pass < 2; ++pass) {
            const float grow = pass == 0 ? 7.0f : 0.0f;
            const Color color = pass == 0 ? edge : gold;
            for (int i = 0; i < 5; ++i) {
                // Starts at a quarter turn, so the first ray points straight up, and steps by a
                // fifth of a turn.
                const float a = 1.5707963f + static_cast<float>(i) * 1.2566371f;
                const Vec2 tip{c.x + 92 * std::cos(a), c.y + 92 * std::sin(a)};
                p.Paint(P::Grow(P::Capsule(c, tip, 26), grow), color);
            }
            p.Paint(P::Circle(c, 58 + grow), color);
        }
        p.Paint(P::Circle({108, 138}, 8), edge);
        p.Paint(P::Circle({148, 138}, 8), edge);
        p.Paint(P::Outline(P::Circle({128, 114}, 20), 5), edge);
        // Covers the ring's upper half (the ring's centre is at y 114, the box runs from 114 to
        // 138), which leaves the lower arc as the smile.
        p.Paint(P::RoundBox({128, 126}, {28, 12}, 0), gold);
    });
}

}  // namespace

Celebration* Celebrate(GameObject* parent, Vec2 centre) {
    GameObject* root = MakeFill(parent, "Celebration");
    root->transform().SetAsLastSibling();
    auto* celebration = root->AddComponent<Celebration>();

    celebration->star_ = MakeImage(root, "Star", Color::white(), centre, {kStarSize, kStarSize});
    celebration->star_->SetSprite(StarPicture());
    celebration->star_->raycastTarget = false;
    // Zero size until the first Update, so the star does not flash at full size before it pops.
    celebration->star_->transform().localScale = {0, 0, 1};

    celebration->pieces_.reserve(kPieces);
    for (int i = 0; i < kPieces; ++i) {
        const Color color = kConfetti[i % std::size(kConfetti)];
        Image* piece = MakeImage(root, "Confetti", color, centre, {22, 34});
        piece->raycastTarget = false;
        const float angle = Random::Range(0.0f, 6.2831853f);
        const float speed = Random::Range(500.0f, 1100.0f);
        // The added 500 throws the burst upwards: vertical speeds run from -600 to 1600 before
        // gravity pulls them down.
        const Vec2 velocity{speed * std::cos(angle), speed * std::sin(angle) + 500.0f};
        celebration->pieces_.push_back({piece, velocity, Random::Range(-540.0f, 540.0f)});
    }

    auto* tune = root->AddComponent<AudioSource>();
    tune->playOnAwake = false;
    tune->clip = art::CheerSound();
    tune->Play();
    return celebration;
}

void Celebration::Update() {
    const float dt = Time::unscaledDeltaTime();
    elapsed_ += dt;
    if (elapsed_ >= duration) {
        engine::Destroy(&gameObject());
        return;
    }
    // The star pops past its size and settles, then everything fades over the last half second.
    const float pop = std::min(1.0f, elapsed_ / 0.25f);
    // Grows to 1.2 at 0.25 seconds, where both formulas meet, then sinks towards 1: about 1.03 at
    // 0.5 seconds.
    const float scale = pop < 1 ? 1.2f * pop : 1.0f + 0.2f * std::exp(-8.0f * (elapsed_ - 0.25f));
    // With a duration of 2 this stays at 1 until 1.5 seconds and is 0.5 at 1.75.
    const float alpha = std::clamp((duration - elapsed_) / 0.5f, 0.0f, 1.0f);
    if (star_) {
        star_->transform().localScale = {scale, scale, 1};
        star_->SetColor({1, 1, 1, alpha});
    }
    for (Piece& p : pieces_) {
        p.velocity.y += kGravity * dt;
        RectTransform& t = p.image->transform();
        t.anchoredPosition = t.anchoredPosition + p.velocity * dt;
        t.localRotation += p.spin * dt;
        Color c = p.image->color();
        c.a = alpha;
        p.image->SetColor(c);
    }
}

}  // namespace scenes

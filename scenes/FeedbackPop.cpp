/*
 * Creates a short-lived sign and animates it until it destroys itself. PopFeedback places it,
 * fills it and starts the sound; from then on Update moves, scales and fades it using the time
 * elapsed.
 */
#include "scenes/FeedbackPop.h"

#include <algorithm>

#include "engine/Core/GameObject.h"
#include "engine/Core/RectTransform.h"
#include "engine/Core/Time.h"
#include "engine/Media/AudioSource.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/TextLabel.h"
#include "scenes/Widgets.h"
#include "scenes/art/Sounds.h"

namespace scenes {

using namespace engine;

namespace {

constexpr float kRise = 90;  // units the sign floats up over its life

}  // namespace

FeedbackPop* PopFeedback(GameObject* parent, Vec3 worldPoint, bool right, AudioSource* sound) {
    GameObject* root = MakeRect(parent, right ? "Benar" : "Salah", {0, 0}, {220, 160});
    root->transform().SetAsLastSibling();
    // Placed by world point, so the spot can come from an object under another parent.
    root->transform().SetPosition(worldPoint);
    auto* pop = root->AddComponent<FeedbackPop>();
    pop->group_ = root->AddComponent<CanvasGroup>();
    // One flag on the group keeps the sign and its labels from catching taps.
    pop->group_->blocksRaycasts = false;
    if (right) {
        TextLabel* plus = MakeLabel(root, "Plus", "+1", 64, palette::green, {14, 20}, {160, 90});
        plus->bold = true;
        MakeLabel(root, "Kilau", "\xE2\x9C\xA8", 54, palette::paper, {-62, 46}, {80, 80});  // sparkles
    } else {
        // A worried face, not a cross: the child learns, nobody is scolded.
        MakeLabel(root, "Sedih", "\xF0\x9F\x98\x9F", 84, palette::paper, {0, 24}, {140, 120});
    }
    // The sound plays on the caller's source, not on the sign, which is soon destroyed.
    if (sound) sound->PlayOneShot(right ? art::RewardSound() : art::OopsSound());
    return pop;
}

void FeedbackPop::Update() {
    const float dt = Time::deltaTime();
    elapsed_ += dt;
    // Leaving here also keeps a zero duration away from the divisions below.
    if (elapsed_ >= duration) {
        engine::Destroy(&gameObject());
        return;
    }
    RectTransform& t = transform();
    t.anchoredPosition = t.anchoredPosition + Vec2{0, kRise / duration * dt};
    const float grow = std::min(1.0f, elapsed_ / 0.15f);
    t.localScale = {0.6f + 0.4f * grow, 0.6f + 0.4f * grow, 1};
    // Fades over the last 40 percent: with 0.9 s the sign is solid until 0.54 s and half clear at
    // 0.72 s.
    if (group_) group_->alpha = std::clamp((duration - elapsed_) / (duration * 0.4f), 0.0f, 1.0f);
}

}  // namespace scenes

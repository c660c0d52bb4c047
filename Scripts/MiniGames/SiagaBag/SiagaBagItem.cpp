/*
 * Carries one bag item from tap to animation. Setup must come before taps count, because
 * OnPointerClick drops them while there is no controller, and the controller then calls back into
 * CollectIntoBag or RejectBounce. Both run a routine that writes the same transform frame by
 * frame, and collected_ closes the item to further taps once a flight has been ordered.
 */
#include "Scripts/MiniGames/SiagaBag/SiagaBagItem.h"

#include <cmath>
#include <utility>

#include "engine/Core/Random.h"
#include "engine/Core/Time.h"
#include "engine/Math/Mathf.h"
#include "engine/UI/Image.h"
#include "engine/Core/RectTransform.h"
#include "Scripts/MiniGames/SiagaBag/SiagaBagController.h"

namespace Pelomar::MiniGames::SiagaBag {

using engine::Ref;
using engine::RectTransform;
using engine::Vec2;
using engine::Vec3;

void SiagaBagItem::Awake() {
    if (!iconImage) iconImage = GetComponent<engine::Image>();
}

void SiagaBagItem::Setup(Ref<SiagaItemData> data, SiagaBagController* owner) {
    data_ = std::move(data);
    controller_ = owner;
    if (iconImage && data_ && data_->sprite) iconImage->SetSprite(data_->sprite);
}

void SiagaBagItem::OnPointerClick(engine::PointerEventData&) {
    if (collected_ || !controller_) return;
    controller_->OnItemTapped(this);
}

void SiagaBagItem::CollectIntoBag(Ref<RectTransform> bag, float duration, float finalScale,
                                  std::function<void()> onDone) {
    // Set before the routine starts, so a second tap during the flight is already refused.
    collected_ = true;
    // Taps pass through a packed item to whatever lies behind it.
    if (iconImage) iconImage->raycastTarget = false;
    StartRoutine(CollectRoutine(std::move(bag), duration, finalScale, std::move(onDone)));
}

engine::Routine SiagaBagItem::CollectRoutine(Ref<RectTransform> bag, float dur, float finalScale,
                                             std::function<void()> onDone) {
    RectTransform& self = transform();
    const Vec3 start = self.position();
    const Vec3 startScale = self.localScale;
    // Read once: the flight heads for where the bag stood at its start.
    const Vec3 target = bag ? bag->position() : start;
    // The floor keeps t / dur finite and gives even a zero duration one pass of the loop.
    dur = std::max(dur, 0.01f);
    const float f = finalScale > 0 ? finalScale : 0.5f;
    const Vec3 endScale = startScale * f;

    float t = 0;
    while (t < dur) {
        t += engine::Time::deltaTime();
        const float k = engine::Mathf::Clamp01(t / dur);
        self.SetPosition(Vec3::Lerp(start, target, k));
        self.localScale = Vec3::Lerp(startScale, endScale, k);
        co_await engine::NextFrame();
    }

    // A bag that is gone, or on its way out this frame, cannot take the item: it would be
    // destroyed along with it. The item then stays where its flight ended.
    if (bag && !bag->gameObject().pendingDestroy()) {
        // Parenting comes first, because the anchored position and local scale below are relative
        // to the parent. In a bag whose rect spans -100 to 100, x lands between -40 and 40.
        self.SetParent(bag.get(), true);
        const engine::Rect r = bag->rect();
        const float x = engine::Random::Range(0.4f * r.xMin(), 0.4f * r.xMax());
        const float y = engine::Random::Range(0.35f * r.yMin(), 0.4f * r.yMax());
        self.anchoredPosition = Vec2{x, y};
        self.localScale = endScale;
        self.SetLocalEulerAngles(Vec3{0, 0, engine::Random::Range(-12.0f, 12.0f)});
    }

    // Runs whether or not the bag took the item, so the caller can count on it once the flight
    // ends.
    if (onDone) onDone();
}

void SiagaBagItem::RejectBounce(float duration) {
    // A bounce still running would write the same pose as the new one.
    StopAllRoutines();
    StartRoutine(BounceRoutine(duration));
}

engine::Routine SiagaBagItem::BounceRoutine(float dur) {
    RectTransform& self = transform();
    // Taken only at the first bounce: a later one may start in mid-hop, and that pose must not
    // become the rest pose.
    if (!hasRestPose_) {
        hasRestPose_ = true;
        restPosition_ = self.anchoredPosition;
        restScale_ = self.localScale;
    }
    dur = std::max(dur, 0.05f);

    float t = 0;
    while (t < dur) {
        t += engine::Time::deltaTime();
        // Not clamped: the last frame may run slightly past the wave; the rest pose follows.
        const float k = t / dur;
        // Three half waves that fade out. At k = 1/6, w is about 0.83: up 21 units and 12.5%
        // larger. At k = 0.5, w is -0.5: down 12.5 units and 7.5% smaller.
        const float w = (1 - k) * std::sin(3 * engine::Mathf::PI * k);
        self.localScale = restScale_ * (1 + 0.15f * w);
        self.anchoredPosition = restPosition_ + Vec2{0, 25 * w};
        co_await engine::NextFrame();
    }

    self.localScale = restScale_;
    self.anchoredPosition = restPosition_;
}

}  // namespace Pelomar::MiniGames::SiagaBag

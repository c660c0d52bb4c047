/*
 * Moves one object through falling, floating and collected, with state_ choosing what Update does
 * each frame. Awake caches the transform that all movement needs, and Setup supplies the speed,
 * miss line and controller. Falling ends in EnterWater, which hands over to UpdateFloating or
 * destroys the object. A tap leaves either state and starts CollectRoutine, which then moves the
 * object in place of Update.
 */
#include "Scripts/MiniGames/FloodCleanup/FallingItem.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/GameObject.h"
#include "engine/Core/Random.h"
#include "engine/Core/Time.h"
#include "engine/Math/Mathf.h"
#include "engine/UI/Image.h"
#include "engine/Core/RectTransform.h"
#include "Scripts/MiniGames/FloodCleanup/FloodCleanupController.h"
#include "Scripts/MiniGames/FloodCleanup/UIWaterSurface.h"

namespace Pelomar::MiniGames::FloodCleanup {

using engine::Vec2;
using engine::Vec3;

namespace {

// The turn about the viewer's axis that a normalised blend of the rotations `degrees` and none
// gives at `k` (the blend of the two unit quaternions, renormalised).
float BlendRotationToNone(float degrees, float k) {
    // Take the short way round, as the quaternion blend does.
    float a = std::remainder(degrees, 360.0f);
    // Half angles, as in a quaternion. From 90 degrees, k = 0.5 gives 45, but k = 0.25 gives about
    // 68.4 rather than 67.5: the blend is not linear in the angle.
    const float half = a * engine::Mathf::Deg2Rad * 0.5f;
    const float w = (1.0f - k) * std::cos(half) + k;
    const float z = (1.0f - k) * std::sin(half);
    return 2.0f * std::atan2(z, w) * engine::Mathf::Rad2Deg;
}

}  // namespace

void FallingItem::Awake() {
    rect = &transform();
    if (!iconImage) iconImage = GetComponent<engine::Image>();
    // A random phase offset, so objects floating together do not bob in step.
    bobSeed = engine::Random::value() * 10.0f;
}

void FallingItem::Setup(engine::Ref<FallingItemData> data, engine::Ref<FloodCleanupController> owner, float speed,
                        float missYThreshold) {
    data_ = data;
    controller = owner;
    fallSpeed = speed;
    missY = missYThreshold;
    if (iconImage && data && data->sprite) iconImage->SetSprite(data->sprite);
}

void FallingItem::MakeInert() {
    state_ = State::Collected;
    if (iconImage) iconImage->raycastTarget = false;
}

// Without a controller this is false, so the object keeps falling and takes taps.
bool FallingItem::ControllerHalted() const { return controller && !controller->IsPlaying(); }

UIWaterSurface* FallingItem::Water() const { return controller ? controller->FloodWaterUI().get() : nullptr; }

void FallingItem::Update() {
    if (state_ == State::Collected || ControllerHalted()) return;
    if (state_ == State::Floating) {
        UpdateFloating();
    } else {
        UpdateFalling();
    }
}

void FallingItem::UpdateFalling() {
    if (!rect) return;
    rect->anchoredPosition.y -= fallSpeed * engine::Time::deltaTime();
    UIWaterSurface* water = Water();
    bool reached = false;
    // The water test compares world heights; the fallback compares anchored ones, so missY is in
    // the parent's layout units.
    if (water) {
        const Vec3 p = rect->position();
        reached = p.y <= water->SurfaceWorldYAtWorldPoint(p);
    } else {
        reached = rect->anchoredPosition.y <= missY;
    }
    if (reached) EnterWater(water);
}

void FallingItem::EnterWater(UIWaterSurface* water) {
    if (controller) {
        controller->SplashWater(rect ? rect->position() : Vec3{});
        // A floating object can still be tapped, so NotifyCollected may follow a miss for the same
        // object.
        if (!missedReported) {
            missedReported = true;
            controller->NotifyMissed(this);
        }
    }
    if (floatOnWater && water) {
        state_ = State::Floating;
    } else {
        state_ = State::Collected;
        engine::Destroy(&gameObject());
    }
}

void FallingItem::UpdateFloating() {
    UIWaterSurface* water = Water();
    if (!water || !rect) return;
    engine::RectTransform& w = water->transform();

    // The still water line under the object, carried into the object's anchored coordinates, so
    // the rest line follows the water body wherever it is drawn.
    Vec2 onLine = w.InverseTransformPoint(rect->position().xy());
    onLine.y = water->BaselineSurfaceLocalY();
    const Vec2 world = w.TransformPoint(onLine);
    engine::RectTransform* parent = rect->parent();
    const Vec2 inParent = parent ? parent->InverseTransformPoint(world) : world;
    const Vec3 local = rect->localPosition();
    const float restLine = rect->anchoredPosition.y + (inParent.y - local.y);

    const float phase = engine::Time::time() * bobSpeed + bobSeed;
    // With the defaults the target swings between 9 and 21 below the rest line.
    const float target = restLine - sinkDepth + bobHeight * std::sin(phase);
    // At settleSpeed 5, a 0.02 s frame closes a tenth of the gap; the clamp prevents overshoot
    // after a long frame.
    const float step = engine::Mathf::Clamp01(settleSpeed * engine::Time::deltaTime());
    rect->anchoredPosition.y += (target - rect->anchoredPosition.y) * step;
    rect->localRotation = bobRotation * std::sin(phase);
}

void FallingItem::OnPointerClick(engine::PointerEventData& /*e*/) {
    if (state_ == State::Collected || ControllerHalted()) return;
    // Set before the flight starts, so a second tap cannot start another and Update stops moving
    // the object.
    state_ = State::Collected;
    StartRoutine(CollectRoutine());
}

engine::Routine FallingItem::CollectRoutine() {
    if (!rect) co_return;
    const Vec3 start = rect->position();
    const float startRotation = rect->localRotation;
    const Vec3 startScale = rect->localScale;

    // Taken once: a shaking bin does not move the target.
    Vec3 target = start;
    if (controller) {
        if (engine::RectTransform* bin = controller->TrashBin()) target = bin->position();
    }

    float t = 0;
    const float dur = collectDuration >= 0.01f ? collectDuration : 0.01f;
    while (t < dur) {
        // Time advances before the pose is set, so the last pass has k = 1 and lands exactly on
        // the target at a fifth of the starting scale.
        t += engine::Time::deltaTime();
        const float k = engine::Mathf::Clamp01(t / dur);
        rect->SetPosition(start + (target - start) * k);
        rect->localRotation = BlendRotationToNone(startRotation, k);
        rect->localScale = startScale + (startScale * 0.2f - startScale) * k;
        co_await engine::NextFrame();
        if (!rect) co_return;
    }

    if (controller) {
        controller->NotifyCollected(this);
        controller->DepositToPile(this);
    } else {
        engine::Destroy(&gameObject());
    }
}

}  // namespace Pelomar::MiniGames::FloodCleanup

/*
 * Turns pointer positions into a stick vector that stays readable between events. Presses and
 * drags both recompute it from scratch, while release and disabling clear it, and the knob is
 * moved with it each time.
 */
#include "Scripts/MiniGames/MazeSpline/VirtualJoystick.h"

#include <algorithm>

#include "engine/UI/Camera.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/PointerEventData.h"
#include "engine/Core/RectTransform.h"
#include "engine/UI/RectTransformUtility.h"

namespace Pelomar::MiniGames::MazeSpline {

using engine::Vec2;

void VirtualJoystick::Awake() {
    if (!background) background = &transform();
    canvas_ = GetComponentInParent<engine::Canvas>();
}

void VirtualJoystick::OnDisable() { ResetStick(); }

void VirtualJoystick::OnPointerDown(engine::PointerEventData& e) { UpdateStick(e.position); }

void VirtualJoystick::OnDrag(engine::PointerEventData& e) { UpdateStick(e.position); }

void VirtualJoystick::OnPointerUp(engine::PointerEventData&) { ResetStick(); }

void VirtualJoystick::UpdateStick(Vec2 screenPoint) {
    if (!background) return;
    const engine::Camera* camera = nullptr;
    // An overlay canvas is converted with a null camera; other render modes need the canvas's own.
    if (canvas_ && canvas_->renderMode != engine::RenderMode::ScreenSpaceOverlay) camera = canvas_->worldCamera.get();

    Vec2 local;
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*background, screenPoint, camera, local)) {
        // A failed conversion keeps the previous direction and knob position.
        return;
    }
    // With a range of 75, an offset of (150, 0) gives (2, 0), cut to (1, 0); (6, 0) gives 0.08,
    // which a dead zone of 0.1 turns to zero.
    Vec2 v = (local - background->rect().center()) / std::max(1.0f, handleRange);
    if (v.sqrMagnitude() > 1) v = v.normalized();
    if (v.magnitude() < deadZone) v = Vec2{0, 0};
    direction_ = v;
    if (handle) handle->anchoredPosition = direction_ * handleRange;
}

void VirtualJoystick::ResetStick() {
    direction_ = Vec2{0, 0};
    if (handle) handle->anchoredPosition = Vec2{0, 0};
}

}  // namespace Pelomar::MiniGames::MazeSpline

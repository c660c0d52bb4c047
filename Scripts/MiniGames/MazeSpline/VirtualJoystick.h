#pragma once
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Math/Vec2.h"
#include "engine/UI/PointerHandlers.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

namespace Pelomar::MiniGames::MazeSpline {

// The on-screen stick: a press and drag on the pad give a direction inside the unit disc, and the
// knob shows it. Movers poll `Direction()` once a frame. It keeps no pointer identity: every press,
// drag and release that reaches the pad acts on the one direction.
class VirtualJoystick : public engine::Component,
                        public engine::IPointerDownHandler,
                        public engine::IDragHandler,
                        public engine::IPointerUpHandler {
public:
    // ---- Referensi
    // Pad area; the pointer is measured from its centre. Unset: this object's own rectangle.
    engine::Ref<engine::RectTransform> background;
    // Knob moved to show the direction (optional).
    engine::Ref<engine::RectTransform> handle;

    // ---- Pengaturan
    // Knob travel radius in UI units ("piksel"); also the pointer distance of full deflection.
    float handleRange = 75;
    // Deflections shorter than this count as zero.
    float deadZone = 0.1f;

    // The current stick value: (0, 0), or a length between deadZone and 1.
    engine::Vec2 Direction() const { return direction_; }
    float Horizontal() const { return direction_.x; }
    float Vertical() const { return direction_.y; }

    void Awake() override;
    // A pad hidden or switched off during a press never hears that press end: it lets go here,
    // so no mover keeps walking on a stick nobody holds.
    void OnDisable() override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

private:
    void UpdateStick(engine::Vec2 screenPoint);
    void ResetStick();

    engine::Vec2 direction_{0, 0};
    engine::Ref<engine::Canvas> canvas_;
};

}  // namespace Pelomar::MiniGames::MazeSpline

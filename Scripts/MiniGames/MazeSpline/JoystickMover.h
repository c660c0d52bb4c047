#pragma once
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace engine {
class RectTransform;
}

namespace Pelomar::MiniGames::MazeSpline {

class VirtualJoystick;

// Walks a UI character freely with the stick (or the arrow keys), turned to face the way it goes
// and kept inside an optional bounds rectangle. It has no goal.
class JoystickMover : public engine::Component {
public:
    // ---- Karakter & Input
    // The UI character that is moved.
    engine::Ref<engine::RectTransform> character;
    // Stick to read; unset: the raw axes "Horizontal" and "Vertical".
    engine::Ref<VirtualJoystick> joystick;

    // ---- Gerak
    // Speed in UI units per second.
    float moveSpeed = 400;
    // Mirror the character horizontally to face the direction of travel.
    bool flipByDirection = true;

    // ---- Batas Area (opsional)
    // The character stays inside it; unset: free.
    engine::Ref<engine::RectTransform> bounds;

    // +1 facing right, -1 facing left.
    int facing() const { return facing_; }

    void Update() override;

private:
    int facing_ = 1;
};

}  // namespace Pelomar::MiniGames::MazeSpline

#pragma once
#include <string>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Math/Vec2.h"

namespace engine {
class RectTransform;
class Spline;
class SplineContainer;
}  // namespace engine

namespace Pelomar::MiniGames::MazeSpline {

class VirtualJoystick;

// Holds the character on one road (a spline) and lets the stick push it forwards or backwards
// along it, by the part of the stick that points along the road where the character stands. The
// road's first end is the start; coming within `goalThreshold` of its far end wins.
//
// The steering direction is the spline's tangent in its own coordinates while the position goes
// through the container's transform: lay the road out in a container that is not rotated.
class MazeSplineController : public engine::Component {
public:
    // ---- Jalur & Karakter
    // The road: the spline container of the road's drawing object.
    engine::Ref<engine::SplineContainer> splineContainer;
    // The character that is moved.
    engine::Ref<engine::RectTransform> character;

    // ---- Input
    // Stick to read; unset: the raw axes "Horizontal" and "Vertical".
    engine::Ref<VirtualJoystick> joystick;

    // ---- Gerak
    // Speed along the road, in the road's units per second ("piksel per detik").
    float moveSpeed = 300;
    // Start position: distance along the road from its first end.
    float startDistance = 0;
    // Minimal push of the stick along the road's direction needed to move. (0..1)
    float moveThreshold = 0.15f;

    // ---- Tampilan Karakter
    // Turn the character to face the direction of travel.
    bool rotateToPath = false;
    // Mirror the character horizontally while it moves backwards (only when rotateToPath is off).
    bool flipByDirection = true;

    // ---- Selesai
    // Distance before the far end that counts as arrival.
    float goalThreshold = 5;
    // Mini-game ID sent to the event bus on arrival.
    std::string miniGameId = "MazeSpline";
    // Fired on arrival.
    engine::Event<> onReachGoal;

    // Back to the road's first end (not to startDistance), facing forwards, playing again.
    void ResetToStart();

    // The container's spline while the container is set and alive and has one, else none.
    const engine::Spline* Spline() const;
    float Distance() const { return dist; }
    float Length() const { return length; }
    bool Finished() const { return finished; }
    int Facing() const { return facing; }

    void Start() override;
    void Update() override;

private:
    void RecalculateLength();
    engine::Vec2 LocalTangent(float t) const;
    void ApplyToCharacter();
    void ReachGoal();

    float dist = 0;
    float length = 0;
    bool finished = false;
    int facing = 1;
};

}  // namespace Pelomar::MiniGames::MazeSpline

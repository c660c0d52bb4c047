/*
 * Keeps the character's place as one number, dist, measured along the road from 0 to length. Start
 * measures the road and sets dist; Update turns the stick into a change of dist, and
 * ApplyToCharacter converts it into position and facing. Reaching the end sets finished, which
 * stops Update until ResetToStart.
 */
#include "Scripts/MiniGames/MazeSpline/MazeSplineController.h"

#include <cmath>

#include "engine/Core/Time.h"
#include "engine/Math/Mathf.h"
#include "engine/Math/Spline.h"
#include "engine/Core/SplineContainer.h"
#include "engine/Core/RectTransform.h"
#include "Scripts/Events/GameEventManager.h"
#include "Scripts/MiniGames/MazeSpline/FreeMove.h"
#include "Scripts/MiniGames/MazeSpline/VirtualJoystick.h"

namespace Pelomar::MiniGames::MazeSpline {

using engine::Mathf::Clamp;
using engine::Vec2;
using engine::Vec3;

const engine::Spline* MazeSplineController::Spline() const {
    if (!splineContainer) return nullptr;
    return splineContainer->Spline();
}

void MazeSplineController::RecalculateLength() {
    const engine::Spline* s = Spline();
    length = s ? s->GetLength() : 0.0f;
}

Vec2 MazeSplineController::LocalTangent(float t) const {
    const engine::Spline* s = Spline();
    if (!s) return {1, 0};
    const Vec2 u = s->EvaluateTangent(engine::Mathf::Clamp01(t));
    // Unit length makes the dot product in Update the share of the push along the road; a tangent
    // too short to normalise counts as pointing right.
    if (u.sqrMagnitude() > 0.0001f) return u / u.magnitude();
    return {1, 0};
}

void MazeSplineController::ApplyToCharacter() {
    const engine::Spline* s = Spline();
    if (!s || !character) return;
    const float t = length > 0 ? Clamp(dist / length, 0.0f, 1.0f) : 0.0f;
    const Vec2 p = splineContainer->TransformPoint(s->EvaluatePosition(t));
    character->SetPosition(Vec3{p.x, p.y, character->position().z});
    if (rotateToPath) {
        const Vec2 u = LocalTangent(t);
        const float f = static_cast<float>(facing);
        // Facing backwards negates the tangent, which turns the character by half a circle: a road
        // going up gives 90 degrees forwards and -90 backwards.
        character->SetRotation(std::atan2(u.y * f, u.x * f) * engine::Mathf::Rad2Deg);
    } else if (flipByDirection) {
        character->localScale.x = std::fabs(character->localScale.x) * static_cast<float>(facing);
    }
}

void MazeSplineController::Start() {
    RecalculateLength();
    dist = Clamp(startDistance, 0.0f, length);
    ApplyToCharacter();
}

void MazeSplineController::Update() {
    if (finished || !splineContainer || !character) return;
    // A road with no length yet is measured again each frame; the division by length below needs
    // it above zero.
    if (length <= 0) {
        RecalculateLength();
        if (length <= 0) return;
    }
    const Vec2 u = LocalTangent(dist / length);
    const Vec2 v = FreeMove::ReadInput(joystick);
    // A push of (0.6, 0.8) on a road running right gives 0.6, so a speed of 300 moves 180 units
    // per second.
    const float a = u.x * v.x + u.y * v.y;
    if (std::fabs(a) >= moveThreshold) {
        dist = Clamp(dist + a * moveSpeed * engine::Time::deltaTime(), 0.0f, length);
        facing = a < 0 ? -1 : 1;
    }
    ApplyToCharacter();
    if (dist >= length - goalThreshold) ReachGoal();
}

void MazeSplineController::ReachGoal() {
    finished = true;
    Events::GameEventManager::TriggerMiniGameSuccess(miniGameId);
    onReachGoal.Invoke();
}

void MazeSplineController::ResetToStart() {
    finished = false;
    dist = 0;
    facing = 1;
    RecalculateLength();
    ApplyToCharacter();
}

}  // namespace Pelomar::MiniGames::MazeSpline

/*
 * Moves the character over a set of roads, with its place held as a segment index, curSeg, and a
 * distance along it, dist. Update projects the stick on the road and moves dist; a step past
 * either end goes to HandleJunction, which picks the next segment or stops there. Apply then
 * writes the position and CheckGoal measures from it, so their order matters. Roads join by the
 * nearness of their ends alone, with no stored links.
 */
#include "Scripts/MiniGames/MazeSpline/MazeSplineNetworkController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Core/Time.h"
#include "engine/Math/Mathf.h"
#include "engine/Math/Spline.h"
#include "engine/Core/SplineContainer.h"
#include "engine/UI/Canvas.h"
#include "engine/Core/RectTransform.h"
#include "Scripts/Events/GameEventManager.h"
#include "Scripts/MiniGames/MazeSpline/FreeMove.h"
#include "Scripts/MiniGames/MazeSpline/VirtualJoystick.h"

namespace Pelomar::MiniGames::MazeSpline {

using engine::Mathf::Clamp;
using engine::Mathf::Clamp01;
using engine::Vec2;
using engine::Vec3;

// An index out of range, an unset container and a container without a spline all give null, so
// callers need a single test.
const engine::SplineContainer* MazeSplineNetworkController::Usable(int s) const {
    if (s < 0 || s >= static_cast<int>(segments.size())) return nullptr;
    const auto& container = segments[static_cast<std::size_t>(s)];
    if (!container || !container->Spline()) return nullptr;
    return container.get();
}

bool MazeSplineNetworkController::HasValidSegment() const { return Usable(curSeg) != nullptr; }

int MazeSplineNetworkController::ClampedStartSegment() const {
    // With three segments a start of 7 becomes 2; an empty list gives 0, which Usable then
    // refuses.
    return std::clamp(startSegment, 0, std::max(0, static_cast<int>(segments.size()) - 1));
}

void MazeSplineNetworkController::RecalcLength() {
    const engine::SplineContainer* c = Usable(curSeg);
    length = c ? c->spline.GetLength() : 0.0f;
}

Vec2 MazeSplineNetworkController::WorldPos(int segment, float t) const {
    const engine::SplineContainer* c = Usable(segment);
    if (!c) return {};
    return c->TransformPoint(c->spline.EvaluatePosition(Clamp01(t)));
}

Vec2 MazeSplineNetworkController::WorldTangent(int segment, float t) const {
    const engine::SplineContainer* c = Usable(segment);
    if (!c) return {1, 0};
    const Vec2 u = c->TransformDirection(c->spline.EvaluateTangent(Clamp01(t)));
    if (u.sqrMagnitude() > 0.0001f) return u / u.magnitude();
    return {1, 0};
}

Vec2 MazeSplineNetworkController::PixelPoint(Vec2 world) const {
    return referenceRect ? referenceRect->InverseTransformPoint(world) : world;
}

float MazeSplineNetworkController::PixelDistance(Vec2 a, Vec2 b) const {
    return Vec2::Distance(PixelPoint(a), PixelPoint(b));
}

void MazeSplineNetworkController::Start() {
    if (!referenceRect && character) {
        if (auto* root = character->GetComponentInParent<engine::Canvas>()) referenceRect = &root->transform();
    }
    curSeg = ClampedStartSegment();
    dist = 0;
    RecalcLength();
    Apply();
}

void MazeSplineNetworkController::Update() {
    if (finished || !character || !HasValidSegment()) return;
    RecalcLength();
    if (length <= 0) return;

    const Vec2 u = WorldTangent(curSeg, Clamp(dist / length, 0.0f, 1.0f));
    const Vec2 v = FreeMove::ReadInput(joystick);
    float a = u.x * v.x + u.y * v.y;
    // A weak push becomes zero rather than ending the frame, so position and goal are still
    // refreshed.
    if (std::fabs(a) < moveThreshold) a = 0;
    const float n = dist + engine::Time::deltaTime() * moveSpeed * a;

    // The part of a step beyond the end is not carried over; a new segment is entered exactly at
    // its end.
    if (a > 0 && n > length) {
        HandleJunction(1, v);
    } else if (a < 0 && n < 0) {
        HandleJunction(0, v);
    } else {
        dist = Clamp(n, 0.0f, length);
        if (a > 0) facing = 1;
        if (a < 0) facing = -1;
    }
    Apply();
    CheckGoal();
}

void MazeSplineNetworkController::HandleJunction(int end, Vec2 v) {
    const Vec2 p = WorldPos(curSeg, static_cast<float>(end));
    float best = -std::numeric_limits<float>::infinity();
    int choiceSeg = -1;
    int choiceEnd = 0;
    const int count = static_cast<int>(segments.size());
    for (int s = 0; s < count; ++s) {
        if (!Usable(s)) continue;
        for (int e = 0; e <= 1; ++e) {
            // Only the end being left is skipped; the same segment's other end stays a candidate,
            // so a closed loop can be walked round.
            if (s == curSeg && e == end) continue;
            const Vec2 q = WorldPos(s, static_cast<float>(e));
            if (PixelDistance(p, q) > junctionRadius) continue;
            // Direction from this end into the segment: the tangent points inwards at end 0 but
            // outwards at end 1, hence the minus sign.
            const Vec2 entry = e == 0 ? WorldTangent(s, 0) : -WorldTangent(s, 1);
            // A push of (0.8, 0.6) scores 0.8 for a road to the right and 0.6 for one going up, so
            // right wins; on a tie the earlier candidate stays.
            const float score = v.x * entry.x + v.y * entry.y;
            if (score > best) {
                best = score;
                choiceSeg = s;
                choiceEnd = e;
            }
        }
    }

    if (choiceSeg >= 0 && best >= turnThreshold) {
        curSeg = choiceSeg;
        RecalcLength();
        if (choiceEnd == 1) {
            dist = length;
            // Entered at its far end, the segment is walked towards 0, so the character faces
            // backwards.
            facing = -1;
        } else {
            dist = 0;
            facing = 1;
        }
        return;
    }
    // No nearby road matches the push well enough: the character waits at the end it reached, and
    // a further push tries the junction again.
    dist = end == 1 ? length : 0.0f;
}

void MazeSplineNetworkController::Apply() {
    if (!HasValidSegment() || !character) return;
    const float t = length > 0 ? Clamp(dist / length, 0.0f, 1.0f) : 0.0f;
    const Vec2 p = WorldPos(curSeg, t);
    character->SetPosition(Vec3{p.x, p.y, character->position().z});
    if (flipByDirection) {
        const float x = std::fabs(character->localScale.x);
        character->localScale.x = facing < 0 ? -x : x;
    }
}

void MazeSplineNetworkController::CheckGoal() {
    // The marker is optional; without it ReachGoal is not called and the walk goes on without end.
    if (!goalMarker) return;
    if (PixelDistance(character->position().xy(), goalMarker->position().xy()) <= goalRadius) ReachGoal();
}

void MazeSplineNetworkController::ReachGoal() {
    finished = true;
    Events::GameEventManager::TriggerMiniGameSuccess(miniGameId);
    onReachGoal.Invoke();
}

void MazeSplineNetworkController::ResetToStart() {
    finished = false;
    curSeg = ClampedStartSegment();
    dist = 0;
    facing = 1;
    RecalcLength();
    Apply();
}

}  // namespace Pelomar::MiniGames::MazeSpline

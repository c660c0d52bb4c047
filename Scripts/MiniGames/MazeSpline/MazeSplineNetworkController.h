#pragma once
#include <string>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Math/Vec2.h"
#include "engine/Math/Vec3.h"

namespace engine {
class RectTransform;
class SplineContainer;
}  // namespace engine

namespace Pelomar::MiniGames::MazeSpline {

class VirtualJoystick;

// A road network: separate road segments (splines) whose ends meet at junctions. The character is
// held on its current segment and pushed along it by the part of the stick that points along the
// road; running past a segment's end, the stick picks the branch among the segment ends near that
// end (none fitting: a dead end, where it stops). Bringing it near the goal marker wins.
//
// Quirks kept on purpose, which a road layout must keep clear of: the current segment's other end
// is a branch like any other, so a segment shorter than `junctionRadius` can be taken again at its
// own far end; and a mirrored container turns its tangents by its rotation only. Lay networks out
// with every segment longer than the junction radius, the ends at one junction equal, different
// junctions further apart than the radius, in containers neither rotated nor mirrored.
class MazeSplineNetworkController : public engine::Component {
public:
    // ---- Jalur (segmen)
    // Each road segment as a spline container (of a road-drawing object).
    std::vector<engine::Ref<engine::SplineContainer>> segments;
    // Index of the segment where the character starts.
    int startSegment = 0;

    // ---- Karakter & Input
    // The character that is moved.
    engine::Ref<engine::RectTransform> character;
    // Stick to read; unset: the raw axes "Horizontal" and "Vertical".
    engine::Ref<VirtualJoystick> joystick;

    // ---- Gerak
    // Speed along a segment, in the segment's units per second.
    float moveSpeed = 300;
    // Minimal push of the stick along the road needed to move. (0..1)
    float moveThreshold = 0.1f;

    // ---- Persimpangan & Goal
    // Minimal direction match needed to take a branch at a junction. (-1..1)
    float turnThreshold = 0;
    // Junction and goal distances are measured in its local units ("piksel"); unset: the rectangle
    // of the character's UI root, taken at start.
    engine::Ref<engine::RectTransform> referenceRect;
    // Segment ends closer than this (reference units) form one junction.
    float junctionRadius = 40;
    // Finish point (optional); the character near it wins.
    engine::Ref<engine::RectTransform> goalMarker;
    // Reference distance to goalMarker that counts as arrival.
    float goalRadius = 60;

    // ---- Tampilan Karakter
    // Mirror the character horizontally while it moves backwards along its segment.
    bool flipByDirection = true;

    // ---- Selesai
    // Mini-game ID sent to the event bus on arrival.
    std::string miniGameId = "MazeSpline";
    // Fired on arrival.
    engine::Event<> onReachGoal;

    // Back to the first end of the start segment, facing forwards, playing again.
    void ResetToStart();

    int CurrentSegment() const { return curSeg; }
    float Distance() const { return dist; }
    float Length() const { return length; }
    bool Finished() const { return finished; }
    int Facing() const { return facing; }

    void Start() override;
    void Update() override;

private:
    bool HasValidSegment() const;
    // The container at index s while it is set, alive and holds a spline, else none.
    const engine::SplineContainer* Usable(int s) const;
    int ClampedStartSegment() const;
    void RecalcLength();
    engine::Vec2 WorldPos(int segment, float t) const;
    engine::Vec2 WorldTangent(int segment, float t) const;
    engine::Vec2 PixelPoint(engine::Vec2 world) const;
    float PixelDistance(engine::Vec2 a, engine::Vec2 b) const;
    void Apply();
    void HandleJunction(int end, engine::Vec2 v);
    void CheckGoal();
    void ReachGoal();

    int curSeg = 0;
    float dist = 0;
    float length = 0;
    int facing = 1;
    bool finished = false;
};

}  // namespace Pelomar::MiniGames::MazeSpline

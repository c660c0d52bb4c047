#pragma once
#include <vector>

#include "engine/Math/Vec2.h"
#include "engine/UI/PointerEventData.h"

namespace engine {

// Raycasts and pointer events, each pointer (the mouse, every touch) on its own. Runs in the
// pointer phase of the frame from what Input saw this frame.
//
// A raycast finds the graphics under a screen point: active, enabled, pointer-hit flag on, under
// no group that does not block raycasts, inside every mask above them, their rectangle (with
// rotation and scale, mirrored too) containing the point. Topmost is the last drawn.
//
// Events per pointer, in this order within a frame: press (OnPointerDown), enter and exit
// (they follow the pointer, also while dragging; a touch enters at its press and exits at its
// release), drag (OnBeginDrag and a first OnDrag once past the threshold, then one OnDrag per
// frame that moved), release (OnPointerUp, OnPointerClick, OnDrop, OnEndDrag). See
// ARCHITECTURE.md for the rules of each.
class EventSystem {
public:
    // Pixels a pointer must move from its press before a drag begins.
    static inline float dragThreshold = 10.0f;

    // Every graphic under a screen point, topmost first (last drawn first).
    static void RaycastAll(Vec2 screenPoint, std::vector<RaycastResult>& out);
    // The topmost hit, or an invalid result.
    static RaycastResult Raycast(Vec2 screenPoint);

    // The pointer phase: dispatches this frame's pointer events.
    static void Process();
    // Forgets every pointer (a new engine for a test).
    static void Reset();
    static void Install();
};

}  // namespace engine

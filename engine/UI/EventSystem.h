#pragma once
#include <vector>

#include "engine/Math/Vec2.h"
#include "engine/UI/PointerEventData.h"

namespace engine {

// Raycasts and pointer events, each pointer (the mouse, every touch) on its own. Runs in the
// pointer phase of the frame from what Input saw this frame.
class EventSystem {
public:
    // Pixels a pointer must move from its press before a drag begins.
    static inline float dragThreshold = 10.0f;

    // Every graphic under a screen point, topmost first (last drawn first).
    static void RaycastAll(Vec2 screenPoint, std::vector<RaycastResult>& out);
    // The topmost hit, or an invalid result.
    static RaycastResult Raycast(Vec2 screenPoint);

    static void Install();
};

}  // namespace engine

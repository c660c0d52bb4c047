/*
 * Copies the route's lock state to the mark each frame, calling SetActive only on a change.
 */
#include "scenes/UIMaze/MazeGoalMark.h"

#include "engine/Core/GameObject.h"
#include "Scripts/UI Maze/MazeDrawer.h"

namespace scenes {

void MazeGoalMark::LateUpdate() {
    if (!route || !mark) return;
    if (mark->activeSelf() != route->isLocked) mark->SetActive(route->isLocked);
}

}  // namespace scenes

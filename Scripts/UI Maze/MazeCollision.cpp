/*
 * Reports a wall contact to the MazeDrawer on the dragged object; a pointer that drags nothing, or
 * something else, is ignored.
 */
#include "Scripts/UI Maze/MazeCollision.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "Scripts/UI Maze/MazeDrawer.h"

void MazeCollision::OnPointerEnter(engine::PointerEventData& e) {
    if (!e.dragging || !e.pointerDrag) return;
    MazeDrawer* drawer = e.pointerDrag->GetComponent<MazeDrawer>();
    if (!drawer) return;
    engine::Log::Info("Hit Maze Wall!");
    drawer->TriggerWallHit();
}

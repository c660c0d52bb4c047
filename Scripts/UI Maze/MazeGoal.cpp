#include "Scripts/UI Maze/MazeGoal.h"

#include "engine/Core/GameObject.h"
#include "Scripts/UI Maze/MazeDrawer.h"
#include "Scripts/UI Maze/MazeGameManager.h"

void MazeGoal::OnDrop(engine::PointerEventData& e) {
    if (!e.pointerDrag) return;
    MazeDrawer* drawer = e.pointerDrag->GetComponent<MazeDrawer>();
    if (!drawer || !MazeGameManager::Instance) return;
    MazeGameManager::Instance->CheckGoal(drawer, goalId);
}

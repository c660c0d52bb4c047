#pragma once
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace engine {
class GameObject;
}
class MazeDrawer;

namespace scenes {

// The star on a goal that shows its route is done: up while the route is locked, gone after a
// restart. A small reward right where the child's line arrived.
class MazeGoalMark : public engine::Component {
public:
    engine::Ref<MazeDrawer> route;
    engine::Ref<engine::GameObject> mark;

    void LateUpdate() override;
};

}  // namespace scenes

#pragma once
#include <string>

#include "engine/Core/Component.h"
#include "engine/UI/PointerHandlers.h"

// A goal of the maze: a route's drag released over it asks the referee whether it is that route's.
class MazeGoal : public engine::Component, public engine::IDropHandler {
public:
    // The ID of the route that this goal completes.
    std::string goalId;

    void OnDrop(engine::PointerEventData& e) override;
};

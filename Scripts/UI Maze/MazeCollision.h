#pragma once
#include "engine/Core/Component.h"
#include "engine/UI/PointerHandlers.h"

// A wall of the maze: the pointer entering it while a route is being drawn ends the attempt.
class MazeCollision : public engine::Component, public engine::IPointerEnterHandler {
public:
    void OnPointerEnter(engine::PointerEventData& e) override;
};

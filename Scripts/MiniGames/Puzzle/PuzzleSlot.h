#pragma once
#include "engine/Core/Component.h"
#include "engine/UI/PointerHandlers.h"

// Where a jigsaw piece belongs. Any drop on the slot's rectangle counts; the slot keeps no record
// of what it holds, so two pieces with the same ID both fit.
class PuzzleSlot : public engine::Component, public engine::IDropHandler {
public:
    // The ID of this slot. A PuzzlePiece with the exact same ID will fit here.
    int slotID = 0;

    void OnDrop(engine::PointerEventData& e) override;
};

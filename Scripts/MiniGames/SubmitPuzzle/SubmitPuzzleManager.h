#pragma once
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"

class SubmitPuzzleSlot;

// Judges the answer puzzle when the child presses Submit: every listed slot must hold the piece
// it expects. It sees the pieces only through its slots.
class SubmitPuzzleManager : public engine::Component {
public:
    // Assign all the required Puzzle Slots here. (e.g. your 2 puzzle slots).
    std::vector<engine::Ref<SubmitPuzzleSlot>> targetSlots;
    // If true, when you press 'Submit', incorrect pieces will fly back to their starting position.
    bool returnIncorrectPieces = true;
    // Fires if ALL slots have the correctly assigned piece ID.
    engine::Event<> OnAllCorrectEvent;
    // Fires if ANY of the slot pieces is incorrect when 'Submit' is pressed.
    engine::Event<> OnIncorrectEvent;

    // The Submit button's action.
    void CheckAnswers();
};

#pragma once
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"

// Counts the jigsaw's placed pieces and says when the picture is whole. At its start it takes
// every piece on an active object as its own.
class PuzzleManager : public engine::Component {
public:
    // Total number of pieces required to finish the puzzle.
    int totalPiecesRequired = 0;
    // Fires every time a single piece is placed correctly.
    engine::Event<> OnPiecePlacedEvent;
    // Fires when ALL pieces have been successfully placed.
    engine::Event<> OnPuzzleCompleteEvent;

    // A piece calls this when it locks onto its slot.
    void PiecePlaced();

    void Start() override;

private:
    int currentPiecesPlaced = 0;
};

#pragma once
#include "engine/Core/Ref.h"
#include "engine/Media/AudioClip.h"
#include "Scripts/MiniGames/Puzzle/DraggablePuzzlePiece.h"

namespace engine {
class RectTransform;
}

class PuzzleManager;

// A jigsaw piece: dropped on the slot with its own ID it locks there for good; dropped anywhere
// else it glides back to where it started.
class PuzzlePiece : public DraggablePuzzlePiece {
public:
    // The ID of this puzzle piece. Must match the ID of its target slot.
    int pieceID = 0;
    // Sound played when this piece is correctly placed.
    engine::Ref<engine::AudioClip> successSound;
    // Set by the manager at its start. (Hidden in the editor.)
    engine::Ref<PuzzleManager> puzzleManager;

    // Locks the piece onto the target: its pivot on the target's, the success sound, the count.
    void SnapToTarget(const engine::RectTransform& targetTransform);

protected:
    const char* MissingCanvasLine() const override { return "PuzzlePiece must be inside a Canvas!"; }
};

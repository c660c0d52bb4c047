#pragma once
#include "engine/Core/Ref.h"
#include "engine/Media/AudioClip.h"
#include "Scripts/MiniGames/Puzzle/DraggablePuzzlePiece.h"

class SubmitPuzzleSlot;

// An answer piece: fits any answer slot, one piece a slot, and is judged only when the child
// presses Submit. A right answer locks it where it lies.
class SubmitPuzzlePiece : public DraggablePuzzlePiece {
public:
    // The ID of this piece. It will be checked against the target slot.
    int pieceID = 0;
    // Played when a slot takes the piece (optional).
    engine::Ref<engine::AudioClip> dropSound;
    // The slot holding the piece. (Hidden in the editor.)
    engine::Ref<SubmitPuzzleSlot> currentSlot;
    // Anchored position when the piece started; where every glide home ends. (Hidden in the editor.)
    using DraggablePuzzlePiece::startPosition;

    // Places the piece in the slot: its pivot on the slot's, and the drop sound.
    void SnapToSlot(SubmitPuzzleSlot& slot);
    // Takes the piece out of its slot and sends it home (at once when it is hidden).
    void ReturnToStart() override;

protected:
    const char* MissingCanvasLine() const override { return "SubmitPuzzlePiece must be inside a Canvas!"; }
    void OnPickedUp() override;
    // A piece that a slot took during the drag stays there.
    bool ReturnsAfterDrag() const override { return !currentSlot; }

private:
    void LeaveSlot();
};

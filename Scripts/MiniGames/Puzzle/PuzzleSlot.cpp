/*
 * Compares the dropped piece's ID with its own and either snaps the piece or sends it back.
 */
#include "Scripts/MiniGames/Puzzle/PuzzleSlot.h"

#include "engine/Core/GameObject.h"
#include "Scripts/MiniGames/Puzzle/PuzzlePiece.h"

void PuzzleSlot::OnDrop(engine::PointerEventData& e) {
    engine::GameObject* dropped = e.pointerDrag.get();
    PuzzlePiece* piece = dropped ? dropped->GetComponent<PuzzlePiece>() : nullptr;
    // Skipping locked pieces keeps one from being counted twice.
    if (!piece || piece->isLocked) return;
    if (piece->pieceID == slotID) {
        piece->SnapToTarget(transform());
    } else {
        piece->ReturnToStart();
    }
}

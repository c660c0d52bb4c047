/*
 * Takes dropped pieces and keeps the link between slot and piece equal on both sides; locked
 * pieces neither enter nor give way.
 */
#include "Scripts/MiniGames/SubmitPuzzle/SubmitPuzzleSlot.h"

#include "engine/Core/GameObject.h"
#include "Scripts/MiniGames/SubmitPuzzle/SubmitPuzzlePiece.h"

bool SubmitPuzzleSlot::IsCorrect() const { return currentPiece && currentPiece->pieceID == expectedPieceID; }

void SubmitPuzzleSlot::RemovePiece() {
    if (!currentPiece) return;
    currentPiece->currentSlot = nullptr;
    currentPiece = nullptr;
}

void SubmitPuzzleSlot::OnDrop(engine::PointerEventData& e) {
    engine::GameObject* dropped = e.pointerDrag.get();
    SubmitPuzzlePiece* piece = dropped ? dropped->GetComponent<SubmitPuzzlePiece>() : nullptr;
    if (!piece) return;
    if (piece->isLocked || (currentPiece && currentPiece->isLocked)) return;
    // ReturnToStart empties this slot through RemovePiece, so the newcomer is stored only
    // afterwards.
    if (currentPiece) currentPiece->ReturnToStart();
    currentPiece = piece;
    piece->SnapToSlot(*this);
}

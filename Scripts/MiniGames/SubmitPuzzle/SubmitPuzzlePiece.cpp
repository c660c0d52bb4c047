#include "Scripts/MiniGames/SubmitPuzzle/SubmitPuzzlePiece.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/RectTransform.h"
#include "Scripts/MiniGames/SubmitPuzzle/SubmitPuzzleSlot.h"

void SubmitPuzzlePiece::SnapToSlot(SubmitPuzzleSlot& slot) {
    currentSlot = &slot;
    MoveOnto(slot.transform());
    PlayOnce(dropSound);
}

void SubmitPuzzlePiece::ReturnToStart() {
    LeaveSlot();
    if (!gameObject().activeInHierarchy()) {
        // A hidden piece runs no routine: it is simply back at home when it shows again.
        transform().anchoredPosition = startPosition;
        return;
    }
    GlideHome();
}

void SubmitPuzzlePiece::OnPickedUp() { LeaveSlot(); }

void SubmitPuzzlePiece::LeaveSlot() {
    if (!currentSlot) return;
    currentSlot->RemovePiece();
    currentSlot = nullptr;
}

#include "Scripts/MiniGames/SubmitPuzzle/SubmitPuzzleManager.h"

#include "engine/Core/Log.h"
#include "Scripts/MiniGames/SubmitPuzzle/SubmitPuzzlePiece.h"
#include "Scripts/MiniGames/SubmitPuzzle/SubmitPuzzleSlot.h"

void SubmitPuzzleManager::CheckAnswers() {
    // An entry that is not set, or names a slot that is gone, is a slot nobody filled.
    for (const auto& slot : targetSlots) {
        if (!slot || !slot->currentPiece) {
            engine::Log::Info("Not all slots are filled!");
            OnIncorrectEvent.Invoke();
            return;
        }
    }

    bool failed = false;
    for (const auto& slot : targetSlots) {
        if (slot->IsCorrect()) continue;
        // A slot listed twice may have sent its piece home at its first entry; it is still wrong.
        if (returnIncorrectPieces && slot->currentPiece) slot->currentPiece->ReturnToStart();
        failed = true;
    }
    if (failed) {
        engine::Log::Info("Puzzle is Incorrect!");
        OnIncorrectEvent.Invoke();
        return;
    }

    engine::Log::Info("Puzzle is Correct!");
    for (const auto& slot : targetSlots) {
        if (slot->currentPiece) slot->currentPiece->isLocked = true;
    }
    OnAllCorrectEvent.Invoke();
}

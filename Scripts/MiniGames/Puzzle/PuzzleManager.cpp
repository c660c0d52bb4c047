/*
 * Links the pieces to this manager at start, then raises events as they report in; the completing
 * piece fires the placed event before the complete one.
 */
#include "Scripts/MiniGames/Puzzle/PuzzleManager.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/UI/CanvasGroup.h"
#include "Scripts/MiniGames/Puzzle/PuzzlePiece.h"

void PuzzleManager::Start() {
    const auto pieces = engine::GameObject::FindObjectsOfType<PuzzlePiece>();
    for (PuzzlePiece* piece : pieces) {
        piece->puzzleManager = this;
        if (!piece->GetComponent<engine::CanvasGroup>()) piece->gameObject().AddComponent<engine::CanvasGroup>();
    }
    // A total set beforehand wins; 0 means count the pieces found, so twelve pieces give 12.
    if (totalPiecesRequired == 0 && !pieces.empty()) totalPiecesRequired = static_cast<int>(pieces.size());
}

void PuzzleManager::PiecePlaced() {
    ++currentPiecesPlaced;
    OnPiecePlacedEvent.Invoke();
    if (currentPiecesPlaced >= totalPiecesRequired) {
        engine::Log::Info("Puzzle is Complete!");
        OnPuzzleCompleteEvent.Invoke();
    }
}

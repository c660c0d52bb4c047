/*
 * Setting the lock during a drop is what keeps the end of that drag from sending the piece home.
 */
#include "Scripts/MiniGames/Puzzle/PuzzlePiece.h"

#include "engine/Core/RectTransform.h"
#include "Scripts/MiniGames/Puzzle/PuzzleManager.h"

void PuzzlePiece::SnapToTarget(const engine::RectTransform& targetTransform) {
    isLocked = true;
    MoveOnto(targetTransform);
    PlayOnce(successSound);
    if (puzzleManager) puzzleManager->PiecePlaced();
}

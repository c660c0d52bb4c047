/*
 * Overwrites the spawn interval, fall speeds and flood steps of the given controller; a screen's
 * own values must be set afterwards.
 */
#include "scenes/FloodCleanup/FloodTuning.h"

#include "Scripts/MiniGames/FloodCleanup/FloodCleanupController.h"

namespace scenes {

void TuneForYoungChildren(Pelomar::MiniGames::FloodCleanup::FloodCleanupController& game) {
    game.spawnInterval = 2.5f;
    game.fallSpeedRange = {90, 160};
    // One missed piece costs as much as two correct ones win back: 0.1 against 2 x 0.05.
    game.floodRiseOnMissedTrash = 0.1f;
    game.floodRiseOnWrongTap = 0.04f;
    game.floodDropOnCorrect = 0.05f;
}

}  // namespace scenes

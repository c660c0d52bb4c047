/*
 * Repaints the hearts only when the life count changes: with 2 lives, hearts 0 and 1 turn full and
 * the rest empty.
 */
#include "scenes/UIMaze/MazeHearts.h"

#include "engine/UI/Image.h"
#include "Scripts/UI Maze/MazeGameManager.h"

namespace scenes {

void MazeHearts::LateUpdate() {
    if (!game) return;
    const int lives = game->GetCurrentLives();
    if (lives == shown_) return;
    shown_ = lives;
    for (std::size_t i = 0; i < hearts.size(); ++i) {
        if (hearts[i]) hearts[i]->SetColor(static_cast<int>(i) < lives ? full : empty);
    }
}

}  // namespace scenes

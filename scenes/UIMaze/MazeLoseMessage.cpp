#include "scenes/UIMaze/MazeLoseMessage.h"

#include "engine/Core/GameObject.h"
#include "engine/UI/TextLabel.h"
#include "Scripts/UI Maze/MazeDrawer.h"
#include "Scripts/UI Maze/MazeGameManager.h"

namespace scenes {

namespace {

// A route whose line is still there after its drag ended at a wall: the attempt being judged now
// (a line from an earlier wall is gone a fifth of a second after it).
bool AnyLineAtAWall() {
    for (MazeDrawer* drawer : engine::GameObject::FindObjectsOfType<MazeDrawer>()) {
        const engine::Ref<engine::GameObject>& line = drawer->currentLineObject();
        if (drawer->wallHitThisDrag() && line && !line->pendingDestroy()) return true;
    }
    return false;
}

}  // namespace

void MazeLoseMessage::Awake() {
    const bool outOfLives = MazeGameManager::Instance && MazeGameManager::Instance->GetCurrentLives() <= 0;
    const char* head = "Belum sampai!";
    const char* body = "Tarik garisnya terus sampai ke tempatnya, ya.";
    if (outOfLives) {
        head = "Yah, nyawamu habis!";
        body = "Ayo mulai lagi dari awal. Kamu pasti bisa!";
    } else if (AnyLineAtAWall()) {
        head = "Yah, kena dinding!";
        body = "Garisnya tidak boleh menyentuh dinding. Coba lagi, ya!";
    }
    if (title) title->SetText(head);
    if (message) message->SetText(body);
    if (tryAgainButton) tryAgainButton->SetActive(!outOfLives);
    if (restartButton) restartButton->SetActive(outOfLives);
}

}  // namespace scenes

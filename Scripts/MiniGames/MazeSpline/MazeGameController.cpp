/*
 * Each Update moves the character while the game is unfinished, then measures its distance to the
 * destinations and hands the first one reached to ReachSafe or ReachWrong. The flag finished_ ties
 * the parts together: once ReachSafe sets it, walking and target checks stop and no new guide
 * starts until ResetGame clears it. Start prepares the measuring rectangle and may schedule the
 * guide.
 */
#include "Scripts/MiniGames/MazeSpline/MazeGameController.h"

#include <algorithm>

#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "engine/UI/Canvas.h"
#include "engine/Core/RectTransform.h"
#include "Scripts/Dialog/DialogData.h"
#include "Scripts/Dialog/DialogManager.h"
#include "Scripts/Events/GameEventManager.h"
#include "Scripts/MiniGames/MazeSpline/FreeMove.h"
#include "Scripts/MiniGames/MazeSpline/VirtualJoystick.h"

namespace Pelomar::MiniGames::MazeSpline {

using engine::Ref;
using engine::Vec2;
using engine::Vec3;
using Pelomar::Dialog::DialogData;

void MazeGameController::Start() {
    if (!referenceRect && character) {
        if (auto* root = character->gameObject().GetComponentInParent<engine::Canvas>()) referenceRect = &root->transform();
    }
    if (playGuideOnStart && guideDialog) Invoke("PlayGuide", std::max(0.0f, guideDelay), [this] { PlayGuide(); });
}

void MazeGameController::Update() {
    if (!character) return;
    if (!finished_) MoveCharacter();
    CheckTargets();
}

void MazeGameController::MoveCharacter() {
    FreeMove::MoveCharacter(*character, FreeMove::ReadInput(joystick), moveSpeed, engine::Time::deltaTime(),
                            flipByDirection, facing_);
    ClampToBounds();
}

void MazeGameController::ClampToBounds() {
    if (bounds) FreeMove::ClampToBounds(*character, *bounds);
}

void MazeGameController::CheckTargets() {
    if (finished_ || targets.empty()) return;
    const Vec3 at = character->position();
    for (const MazeTarget& target : targets) {
        if (!target.zone) continue;
        if (PixelDistance(at, target.zone->position()) > target.radius) continue;
        // The first destination in list order that holds the character wins, even a wrong one
        // listed before an overlapping safe one.
        if (target.isSafe) {
            ReachSafe(target);
        } else {
            ReachWrong(target);
        }
        // Leaves the loop at once: listeners called above may have changed the list, which would
        // make its iteration invalid.
        return;
    }
}

void MazeGameController::ReachSafe(const MazeTarget& target) {
    // Set before the dialogue and the events, so a listener that calls ResetGame leaves the game
    // playing again.
    finished_ = true;
    // Copied first: a listener below may change the target list.
    const Ref<DialogData> win = target.dialog ? target.dialog : defaultWinDialog;
    PlayDialog(win);
    Pelomar::Events::GameEventManager::TriggerMiniGameSuccess(miniGameId);
    onReachSafe.Invoke();
}

void MazeGameController::ReachWrong(const MazeTarget& target) {
    const float now = engine::Time::time();
    // The targets are tested every frame, so a character resting in a wrong place is warned again
    // and again: at 10 s, then from 11.5 s with a cooldown of 1.5.
    if (now - lastWrongTime_ < wrongCooldown) return;
    lastWrongTime_ = now;
    const Ref<DialogData> warning = target.dialog;
    PlayDialog(warning);
    onReachWrong.Invoke();
}

void MazeGameController::PlayGuide() {
    if (finished_) return;
    PlayDialog(guideDialog);
}

void MazeGameController::ResetGame() {
    finished_ = false;
    // Far enough in the past for the next wrong arrival to react at once.
    lastWrongTime_ = -999;
}

void MazeGameController::PlayDialog(const Ref<DialogData>& data) {
    if (!dialogManager || !data) return;
    // The reveal runs as a routine of the manager, which only runs while its object is active.
    dialogManager->gameObject().SetActive(true);
    dialogManager->Play(data);
}

Vec2 MazeGameController::PixelPoint(Vec3 world) const {
    const Vec2 p{world.x, world.y};
    // Local units keep the reach the same when the UI is scaled: under a root scaled by 2, places
    // 100 world units apart are 50 here, inside a radius of 70.
    return referenceRect ? referenceRect->InverseTransformPoint(p) : p;
}

float MazeGameController::PixelDistance(Vec3 a, Vec3 b) const { return Vec2::Distance(PixelPoint(a), PixelPoint(b)); }

}  // namespace Pelomar::MiniGames::MazeSpline

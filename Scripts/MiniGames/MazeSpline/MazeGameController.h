#pragma once
#include <string>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Math/Vec2.h"
#include "engine/Math/Vec3.h"

namespace engine {
class RectTransform;
}

namespace Pelomar::Dialog {
class DialogData;
class DialogManager;
}  // namespace Pelomar::Dialog

namespace Pelomar::MiniGames::MazeSpline {

class VirtualJoystick;

// The free-roam safe-place game: the child walks the character anywhere on the map (the same free
// move as JoystickMover) and the controller watches the destinations. A wrong one warns, at most
// once per cooldown, and the walk goes on; the safe one ends the game with the win dialogue, the
// bus's success and onReachSafe. Only the bounds rectangle limits where the character can go.
class MazeGameController : public engine::Component {
public:
    // One destination on the map.
    struct MazeTarget {
        // Place name shown only in the editor.
        std::string label;
        // Destination point: its position is the centre of the destination.
        engine::Ref<engine::RectTransform> zone;
        // Reach radius in reference units.
        float radius = 70;
        // This is the safe place (the right answer).
        bool isSafe = false;
        // Dialogue on arrival: the win dialogue if safe, the warning if wrong.
        engine::Ref<Pelomar::Dialog::DialogData> dialog;
    };

    // ---- Karakter & Input
    // The UI character that is moved.
    engine::Ref<engine::RectTransform> character;
    // Stick to read; unset: the raw axes "Horizontal" and "Vertical".
    engine::Ref<VirtualJoystick> joystick;

    // ---- Gerak
    // Speed in UI units per second.
    float moveSpeed = 400;
    // Mirror the character to face the direction of travel.
    bool flipByDirection = true;
    // Optional area the character cannot leave.
    engine::Ref<engine::RectTransform> bounds;

    // ---- Dialog
    // Plays the guide, win and warning dialogues.
    engine::Ref<Pelomar::Dialog::DialogManager> dialogManager;
    // Short guide played at the start (optional).
    engine::Ref<Pelomar::Dialog::DialogData> guideDialog;
    // Play the guide automatically after guideDelay; off: the guide is started from outside
    // through PlayGuide, for example from an intro dialogue's onDialogComplete.
    bool playGuideOnStart = false;
    // Seconds of game time before the automatic guide.
    float guideDelay = 0.5f;
    // Win dialogue for a safe destination that has no dialogue of its own.
    engine::Ref<Pelomar::Dialog::DialogData> defaultWinDialog;

    // ---- Tujuan
    // The destinations, tested in list order.
    std::vector<MazeTarget> targets;
    // Distances are measured in its local units ("piksel"); unset: the rectangle of the
    // character's UI root, taken at start.
    engine::Ref<engine::RectTransform> referenceRect;
    // Seconds of game time before a wrong destination can react again.
    float wrongCooldown = 1.5f;

    // ---- Selesai / Event
    // Mini-game ID sent to the event bus on a win.
    std::string miniGameId = "MazeSafePlace";
    // Fired on reaching the safe place (confetti, prize, win music).
    engine::Event<> onReachSafe;
    // Fired on reaching a wrong place.
    engine::Event<> onReachWrong;

    // Plays the guide when the dialogue manager and the guide are set, unless the safe place has
    // already been reached: a guide arriving late must not cut off the win dialogue.
    void PlayGuide();
    // Back to playing: clears the win and the wrong cooldown. It neither moves the character nor
    // stops a dialogue.
    void ResetGame();

    bool finished() const { return finished_; }
    int facing() const { return facing_; }

    void Start() override;
    void Update() override;

private:
    void MoveCharacter();
    void ClampToBounds();
    void CheckTargets();
    void ReachSafe(const MazeTarget& target);
    void ReachWrong(const MazeTarget& target);
    void PlayDialog(const engine::Ref<Pelomar::Dialog::DialogData>& data);
    engine::Vec2 PixelPoint(engine::Vec3 world) const;
    float PixelDistance(engine::Vec3 a, engine::Vec3 b) const;

    int facing_ = 1;
    bool finished_ = false;
    float lastWrongTime_ = -999;
};

}  // namespace Pelomar::MiniGames::MazeSpline

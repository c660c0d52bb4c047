#pragma once
#include <string>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Routine.h"

namespace engine {
class GameObject;
class Prefab;
class RectTransform;
}  // namespace engine

class MazeDrawer;

// The referee of a drawn-line maze: it judges every finished or failed attempt that the route
// handles and goals report, counts the completed routes against the target, keeps the lives,
// shows one result popup at a time, removes failed lines after a short delay and restarts the
// game on request.
class MazeGameManager : public engine::Component {
public:
    // The single live manager; route handles and goals reach the referee only through it.
    static engine::Ref<MazeGameManager> Instance;

    // ---- Game State
    // Completed routes needed for the win.
    int totalTargets = 4;

    // ---- Lives / Nyawa
    // Lives at the start.
    int maxLives = 3;

    // ---- Popups Prefabs
    // The win popup.
    engine::Ref<engine::Prefab> correctPrefab;
    // The popup after a wrong goal while lives remain.
    engine::Ref<engine::Prefab> tryAgainPrefab;
    // The popup after a wall contact, a release off the goal, and at game over.
    engine::Ref<engine::Prefab> losePrefab;
    // Where popups are created; when empty, the screen's UI root is taken on first use.
    engine::Ref<engine::RectTransform> popupParent;

    // ---- Events
    // A route was completed and the target is not reached yet.
    engine::Event<> OnOneCorrect;
    // A completion reached the target.
    engine::Event<> OnAllCorrect;
    // A wrong goal, a wall contact or a release off the goal.
    engine::Event<> OnIncorrect;
    // The last life was lost.
    engine::Event<> OnGameOver;

    // A goal reports a route's drag dropped on it.
    void CheckGoal(MazeDrawer* drawer, const std::string& goalId);
    // A route touched a wall, or was released anywhere but on a goal that accepted it.
    void CheckWallHit(MazeDrawer* drawer);
    void ClosePopups();
    void RestartGame();
    int GetCurrentLives() const { return currentLives; }
    int GetMaxLives() const { return maxLives; }

    void Awake() override;

private:
    void TriggerIncorrect();
    void ShowPopup(const engine::Ref<engine::Prefab>& prefab);
    engine::Routine DestroyLineWithDelay(engine::Ref<MazeDrawer> drawer, float delay);
    bool PopupOpen() const;
    engine::RectTransform* FindSceneCanvas() const;

    int currentScore = 0;
    int currentLives = 0;
    bool isGameOver = false;
    engine::Ref<engine::GameObject> currentPopupInstance;
};

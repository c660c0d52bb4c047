#include "Scripts/UI Maze/MazeGameManager.h"

#include "engine/Core/Format.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Prefab.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Statics.h"
#include "engine/UI/Canvas.h"
#include "engine/Core/RectTransform.h"
#include "Scripts/UI Maze/MazeDrawer.h"

engine::Ref<MazeGameManager> MazeGameManager::Instance;

ENGINE_STATIC_RESET([] { MazeGameManager::Instance = {}; });

namespace {

constexpr float kWrongGoalRemovalDelay = 1.0f;
constexpr float kWallHitRemovalDelay = 0.2f;

}  // namespace

void MazeGameManager::Awake() {
    // A manager on its way out (its scene is being torn down, or it was destroyed this frame)
    // does not keep a newer one from taking over.
    if (Instance && Instance.get() != this && !Instance->pendingDestroy()) {
        engine::Destroy(&gameObject());
        return;
    }
    Instance = this;
    currentLives = maxLives;
}

void MazeGameManager::CheckGoal(MazeDrawer* drawer, const std::string& goalId) {
    if (isGameOver || !drawer || drawer->isLocked) return;
    // The wall already ended this drag and was judged; a drop at its end must not judge it again.
    if (drawer->wallHitThisDrag()) return;

    if (drawer->activityId != goalId) {
        StartRoutine(DestroyLineWithDelay(drawer, kWrongGoalRemovalDelay));
        TriggerIncorrect();
        engine::Log::Info("Wrong Target Reached! (Or hit wall)");
        return;
    }

    drawer->isLocked = true;
    currentScore += 1;
    engine::Log::Info("Correct Target Reached! Score: " + engine::FormatInt(currentScore) + "/" +
                      engine::FormatInt(totalTargets));
    if (currentScore >= totalTargets) {
        ShowPopup(correctPrefab);
        OnAllCorrect.Invoke();
        engine::Log::Info("ALL TARGETS REACHED! You Win!");
    } else {
        OnOneCorrect.Invoke();
    }
}

void MazeGameManager::TriggerIncorrect() {
    currentLives -= 1;
    engine::Log::Info("Lives remaining: " + engine::FormatInt(currentLives) + "/" + engine::FormatInt(maxLives));
    OnIncorrect.Invoke();
    if (currentLives > 0) {
        ShowPopup(tryAgainPrefab);
        return;
    }
    isGameOver = true;
    ShowPopup(losePrefab);
    OnGameOver.Invoke();
    engine::Log::Info("GAME OVER! No lives remaining.");
}

void MazeGameManager::CheckWallHit(MazeDrawer* drawer) {
    // A popup already open means this attempt has been judged (the release after a wall contact or
    // a wrong goal comes here too).
    if (PopupOpen() || (drawer && drawer->isLocked)) return;
    if (drawer) StartRoutine(DestroyLineWithDelay(drawer, kWallHitRemovalDelay));
    ShowPopup(losePrefab);
    OnIncorrect.Invoke();
    engine::Log::Info("Wall Hit! Lose Popup instantiated.");
}

void MazeGameManager::ShowPopup(const engine::Ref<engine::Prefab>& prefab) {
    if (!prefab) {
        engine::Log::Error("Popup Prefab is null! Check Inspector.");
        return;
    }
    ClosePopups();
    if (!popupParent) {
        engine::RectTransform* canvas = FindSceneCanvas();
        if (!canvas) {
            engine::Log::Error("No Canvas found in scene! UI Popup won't render.");
            return;
        }
        popupParent = canvas;
        engine::Log::Info("PopupParent was null, found Canvas: " + canvas->gameObject().name);
    }
    engine::GameObject* popup = engine::Instantiate(prefab, &popupParent->gameObject());
    currentPopupInstance = popup;
    if (popup) {
        popup->transform().anchoredPosition = {0, 0};
        popup->transform().localScale = {1, 1, 1};
    }
    engine::Log::Info("Popup instantiated: " + prefab->name);
}

void MazeGameManager::ClosePopups() {
    if (!currentPopupInstance) return;
    engine::Destroy(currentPopupInstance.get());
    currentPopupInstance.reset();
}

bool MazeGameManager::PopupOpen() const {
    // A popup that something else has just destroyed is already closed for the child.
    return currentPopupInstance && !currentPopupInstance->pendingDestroy();
}

engine::RectTransform* MazeGameManager::FindSceneCanvas() const {
    // Only this screen's own UI root: a root kept across loads (the loading screen's) would show
    // the popup above every later screen and keep it after this one is gone.
    engine::Scene* scene = gameObject().scene();
    if (!scene) return nullptr;
    for (std::size_t i = 0; i < scene->rootCount(); ++i) {
        engine::GameObject* root = scene->GetRoot(i);
        if (!root || root->pendingDestroy()) continue;
        if (auto* canvas = root->GetComponentInChildren<engine::Canvas>()) {
            return &canvas->rootCanvas()->transform();
        }
    }
    return nullptr;
}

engine::Routine MazeGameManager::DestroyLineWithDelay(engine::Ref<MazeDrawer> drawer, float delay) {
    // The line this removal is for: a new drawing of the same route started meanwhile has a line
    // of its own, which the removal must spare.
    engine::Ref<engine::GameObject> line = drawer ? drawer->currentLineObject() : engine::Ref<engine::GameObject>();
    co_await engine::Wait(delay);
    if (!drawer || drawer->isLocked) co_return;
    if (!line || drawer->currentLineObject() != line) co_return;
    drawer->DestroyLine();
}

void MazeGameManager::RestartGame() {
    isGameOver = false;
    currentScore = 0;
    currentLives = maxLives;
    // Removals still waiting belong to the game that has just ended.
    StopAllRoutines();
    for (MazeDrawer* drawer : engine::GameObject::FindObjectsOfType<MazeDrawer>()) {
        drawer->isLocked = false;
        drawer->DestroyLine();
    }
    ClosePopups();
    engine::Log::Info("Game Fully Restarted!");
}

#include "Scripts/UI/LoadingScreenManager.h"

#include <memory>
#include <utility>

#include "engine/Core/Engine.h"
#include "engine/Core/Log.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Statics.h"
#include "engine/Core/Time.h"
#include "engine/Math/Mathf.h"
#include "engine/Platform/SceneManager.h"
#include "engine/UI/Slider.h"

engine::Ref<LoadingScreenManager> LoadingScreenManager::Instance;

ENGINE_STATIC_RESET([] { LoadingScreenManager::Instance = {}; });

namespace {

// The platform reports 0.9 once a scene is loaded and waits for activation.
constexpr float kLoadedProgress = 0.9f;
// The bar never moves faster than this, in units per second.
constexpr float kBarSpeed = 2.0f;
// The pause between everything being complete and letting the new scene in.
constexpr double kActivationDelay = 0.2;

std::string IdentifierText(const std::variant<int, std::string>& id) {
    if (const int* index = std::get_if<int>(&id)) return std::to_string(*index);
    return std::get<std::string>(id);
}

}  // namespace

void LoadingScreenManager::Awake() {
    if (Instance && Instance.get() != this) {
        // A second loader (a scene that holds its own copy) removes itself; the first one and its
        // settings stay in force, and its loading screen is left alone.
        engine::Destroy(&gameObject());
        return;
    }
    Instance = this;
    engine::DontDestroyOnLoad(&gameObject());
    ShowLoadingScreen(false);
}

void LoadingScreenManager::Start() {
    if (loadOnStart && !sceneToLoadOnStart.empty()) LoadSceneByName(sceneToLoadOnStart);
}

void LoadingScreenManager::LoadSceneByName(std::string sceneName) { BeginLoad(std::move(sceneName)); }

void LoadingScreenManager::LoadSceneByIndex(int sceneIndex) { BeginLoad(sceneIndex); }

bool LoadingScreenManager::isLoading() const {
    return loadRoutine_ && engine::Engine::Get().routines().IsRunning(loadRoutine_);
}

void LoadingScreenManager::BeginLoad(SceneIdentifier sceneIdentifier) {
    // A copy that is removing itself never starts a load of its own.
    if (pendingDestroy() || gameObject().pendingDestroy()) return;
    // Two loads at once would fight over the screen and the bar and queue a second scene switch;
    // a double tap on a menu button must not do that.
    if (isLoading()) {
        engine::Log::Warning("[LoadingScreenManager] A scene is already loading; ignored the request for " +
                             IdentifierText(sceneIdentifier) + ".");
        return;
    }
    loadRoutine_ = StartRoutine(LoadSceneRoutine(std::move(sceneIdentifier)));
}

void LoadingScreenManager::ShowLoadingScreen(bool show) {
    if (loadingScreen) loadingScreen->SetActive(show);
}

void LoadingScreenManager::SetBar(float value) {
    if (loadingSlider) loadingSlider->SetValue(value);
}

engine::Routine LoadingScreenManager::LoadSceneRoutine(SceneIdentifier sceneIdentifier) {
    ShowLoadingScreen(true);
    SetBar(0);

    std::shared_ptr<engine::AsyncOperation> operation;
    if (const int* index = std::get_if<int>(&sceneIdentifier)) {
        operation = engine::SceneManager::LoadSceneAsync(*index);
    } else {
        operation = engine::SceneManager::LoadSceneAsync(std::get<std::string>(sceneIdentifier));
    }
    if (!operation) {
        engine::Log::Error("Failed to load scene " + IdentifierText(sceneIdentifier));
        // Nothing will replace this scene, so the child must see it again.
        ShowLoadingScreen(false);
        co_return;
    }

    operation->allowSceneActivation = false;
    float smoothedProgress = 0;
    float elapsedTime = 0;

    while (true) {
        if (operation->isDone()) {
            ShowLoadingScreen(false);
            co_return;
        }
        const float dt = engine::Time::deltaTime();
        elapsedTime += dt;

        const float loadTerm = engine::Mathf::Clamp01(operation->progress() / kLoadedProgress);
        // No minimum time means the time is already up (and no division by zero).
        const float timeTerm =
            minimumLoadingTime > 0 ? engine::Mathf::Clamp01(elapsedTime / minimumLoadingTime) : 1.0f;
        const float target = loadTerm < timeTerm ? loadTerm : timeTerm;

        smoothedProgress = engine::Mathf::MoveTowards(smoothedProgress, target, kBarSpeed * dt);
        SetBar(engine::Mathf::Clamp01(smoothedProgress));

        const bool loaded = operation->progress() >= kLoadedProgress;
        const bool barFull = smoothedProgress >= 1.0f;
        const bool minimumTimePassed = elapsedTime >= minimumLoadingTime;
        if (loaded && barFull && minimumTimePassed) {
            co_await engine::Wait(kActivationDelay);
            operation->allowSceneActivation = true;
        } else {
            co_await engine::NextFrame();
        }
    }
}

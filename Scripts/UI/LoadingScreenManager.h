#pragma once
#include <string>
#include <variant>

#include "engine/Core/Component.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Routine.h"

namespace engine {
class Slider;
}

// The game's one scene loader, kept across scene loads. Buttons call it to move to another scene by
// name or by build index; while the scene loads in the background it shows the loading screen with
// a smoothed progress bar, and it activates the new scene only once the load, the bar and the
// minimum display time are all complete.
class LoadingScreenManager : public engine::Component {
public:
    // The live loader: set by the first loader that is created.
    static engine::Ref<LoadingScreenManager> Instance;

    // Header "UI References".
    // The loading screen, shown during a load and hidden otherwise.
    engine::Ref<engine::GameObject> loadingScreen;
    // The progress bar, values 0..1.
    engine::Ref<engine::Slider> loadingSlider;
    // The loading screen stays up at least this long (seconds).
    float minimumLoadingTime = 2.0f;

    // Header "Startup Loading".
    // Load sceneToLoadOnStart when the loader starts.
    bool loadOnStart = false;
    // Name of the scene loaded at start.
    std::string sceneToLoadOnStart;

    // Loads a scene by its name; a name made only of digits is still a name.
    void LoadSceneByName(std::string sceneName);
    // Loads a scene by its build index.
    void LoadSceneByIndex(int sceneIndex);

    // True while a load runs on this loader.
    bool isLoading() const;

    void Awake() override;
    void Start() override;

private:
    // A build index or a scene name.
    using SceneIdentifier = std::variant<int, std::string>;

    void BeginLoad(SceneIdentifier sceneIdentifier);
    engine::Routine LoadSceneRoutine(SceneIdentifier sceneIdentifier);
    void ShowLoadingScreen(bool show);
    void SetBar(float value);

    engine::RoutineHandle loadRoutine_;
};

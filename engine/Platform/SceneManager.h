#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Core/Scene.h"

namespace engine {

// A background scene load: progress rises to 0.9 while the scene's content loads, then the scene
// is activated at the end of a frame once activation is allowed.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;
    Event<AsyncOperation*> completed;

private:
    friend class SceneManager;
    std::string scene_;
    int index_ = -1;
    float progress_ = 0;
    bool done_ = false;
    std::size_t curveStep_ = 0;
};

struct SceneInfo {
    std::string name;
    int buildIndex = -1;
    bool IsValid() const { return buildIndex >= 0; }
};

// Scenes by name in build order. Names resolve only against the registered list: "2" is a name,
// never an index or a path.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    static void Register(std::string name, Builder build);
    static bool IsRegistered(std::string_view name);
    static int sceneCountInBuildSettings();
    static std::string NameOfBuildIndex(int index);
    static int BuildIndexOf(std::string_view name);
    static std::vector<std::string> RegisteredNames();

    // Switch at the end of this frame; false (and nothing happens) for an unknown scene.
    static bool LoadScene(std::string_view name);
    static bool LoadScene(int buildIndex);
    // Nothing for an unknown name or an out-of-range index.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);

    static SceneInfo GetActiveScene();

    // Builds a scene now, outside the frame (a program's or a test's first scene).
    static bool LoadSceneNow(std::string_view name);
    // Tests: the progress values a scene's background load reports, one per frame.
    static void SetLoadCurve(std::string name, std::vector<float> progressPerFrame);

    // Plugs the end-of-frame switch into the engine's frame.
    static void Install();

private:
    static std::shared_ptr<AsyncOperation> Queue(int index);
    static void AdvanceLoads();
};

}  // namespace engine

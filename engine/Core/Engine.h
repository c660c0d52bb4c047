#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Ref.h"
#include "engine/Core/RoutineScheduler.h"
#include "engine/Core/Scene.h"

namespace engine {

class Component;
class GameObject;

// The frame loop and the state it runs over. One engine per process; a test harness resets it.
//
// Frame phases, in this order:
//  1 clock  2 input edges  3 pointer dispatch  4 delayed calls  5 Start  6 Update  7 routines
//  8 LateUpdate, layout and mesh rebuilds, drawing, end-of-frame routines  9 destructions, scene switch
class Engine {
public:
    static Engine& Get();
    // Destroys every object, routine and free object and resets every static of the game.
    static void Reset();

    void Step(double dt);

    // The subsystems above the core plug their phase work in here.
    struct Hooks {
        std::function<void()> clock;     // phase 1, after the clock: audio playback (unscaled time)
        std::function<void()> input;     // phase 2
        std::function<void()> pointers;  // phase 3
        std::function<void()> layout;    // phase 8, after LateUpdate
        std::function<void()> draw;      // phase 8, after layout
        std::function<void()> afterDestroy;  // phase 9, after destructions: scene switches
        std::function<void()> reset;     // on Reset, before the statics
    };
    std::vector<Hooks>& hooks() { return hooks_; }
    void AddHooks(Hooks h) { hooks_.push_back(std::move(h)); }

    RoutineScheduler& routines() { return routines_; }

    // Scenes.
    Scene* activeScene() const { return active_; }
    Scene& keptScene() { return *kept_; }
    const std::vector<std::unique_ptr<Scene>>& loadedScenes() const { return scenes_; }
    // Tears down every loaded scene (OnDestroy children first), then builds a new one.
    Scene& ReplaceScenes(const std::string& name, int buildIndex, const std::function<void(Scene&)>& build);
    // Runs a builder with the lifecycle held back, then wakes what it made (Awake, OnEnable).
    void Build(const std::function<void()>& build);
    bool building() const { return buildDepth_ > 0; }
    void BeginBuild() { ++buildDepth_; }
    void EndBuild() { --buildDepth_; }

    // Lifecycle bookkeeping used by GameObject and Component.
    void WakeTree(GameObject& root);
    void WakeRoots(std::vector<GameObject*>& roots);
    void WakeComponent(Component& c);
    void EnableComponent(Component& c);
    void DisableComponent(Component& c);
    void DeactivateTree(GameObject& root);
    void RequestDestroy(Object* object);
    void DestroyNow(GameObject& object);
    void MoveToKept(GameObject& root);

    // Delayed calls by name.
    void AddInvoke(Component* owner, std::string name, double delay, std::function<void()> fn);
    void CancelInvokes(const Component* owner, const std::string* name);
    bool HasInvoke(const Component* owner, const std::string* name) const;

    // Free objects (textures, data assets, templates) owned by the engine until destroyed.
    template <class T, class... A>
    T* New(A&&... args) {
        auto o = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = o.get();
        free_.push_back(std::move(o));
        return raw;
    }
    void AdoptFree(std::unique_ptr<Object> o) { free_.push_back(std::move(o)); }

    std::int64_t frame() const;

private:
    Engine();
    void RunStarts();
    void CollectUpdatables(std::vector<Component*>& out);
    void RunDestructions();
    void RunInvokes();
    void CallOnDestroyTree(GameObject& o);
    void DestroyComponentNow(Component& c);

    struct InvokeEntry {
        Component* owner;
        std::string name;
        double due;
        std::int64_t frame;
        std::function<void()> fn;
        bool cancelled;
    };

    std::vector<Hooks> hooks_;
    RoutineScheduler routines_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> kept_;
    Scene* active_ = nullptr;
    int buildDepth_ = 0;
    std::vector<Ref<Component>> startQueue_;
    std::vector<Component*> updateList_;
    std::vector<Ref<Object>> destroyQueue_;
    std::vector<Ref<Object>> destroyBatch_;
    std::vector<InvokeEntry> invokes_;
    std::vector<std::unique_ptr<Object>> free_;
};

// Shorthand for Engine::Get().New<T>(...): a free object the engine owns until it is destroyed.
template <class T, class... A>
T* New(A&&... args) {
    return Engine::Get().New<T>(std::forward<A>(args)...);
}

}  // namespace engine

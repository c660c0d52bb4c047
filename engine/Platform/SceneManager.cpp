/*
 * Keeps an ordered registry of named scene builders and switches scenes through one queue of load
 * operations. LoadScene and LoadSceneAsync both append to that queue; AdvanceLoads, run from the
 * engine's afterDestroy hook, moves the front operation along and replaces the scenes once it is
 * ready. Queued loads advance only after Install has added that hook. LoadSceneNow calls Install
 * itself and builds at once, past the queue.
 */
#include "engine/Platform/SceneManager.h"

#include <deque>
#include <map>

#include "engine/Core/Engine.h"
#include "engine/Core/Log.h"
#include "engine/Core/Statics.h"

namespace engine {

namespace {
struct Entry {
    std::string name;
    SceneManager::Builder build;
};
std::vector<Entry>& Registry() {
    static std::vector<Entry> r;
    return r;
}
std::deque<std::shared_ptr<AsyncOperation>>& Pending() {
    static std::deque<std::shared_ptr<AsyncOperation>> p;
    return p;
}
std::map<std::string, std::vector<float>, std::less<>>& Curves() {
    static std::map<std::string, std::vector<float>, std::less<>> c;
    return c;
}
bool g_installed = false;
// The list of scenes is the program's to fill (the game registers its screens at start), so a
// fresh engine, a test's, starts with none.
ENGINE_STATIC_RESET([] { Registry().clear(); });
}  // namespace

// Registering a name again swaps the builder in place, so the scene keeps its index and loads
// already queued by that index run the new builder.
void SceneManager::Register(std::string name, Builder build) {
    for (auto& e : Registry()) {
        if (e.name == name) {
            e.build = std::move(build);
            return;
        }
    }
    Registry().push_back({std::move(name), std::move(build)});
}

int SceneManager::BuildIndexOf(std::string_view name) {
    auto& r = Registry();
    for (std::size_t i = 0; i < r.size(); ++i) {
        if (r[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

bool SceneManager::IsRegistered(std::string_view name) { return BuildIndexOf(name) >= 0; }
int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(Registry().size()); }

std::string SceneManager::NameOfBuildIndex(int index) {
    if (index < 0 || index >= sceneCountInBuildSettings()) return {};
    return Registry()[static_cast<std::size_t>(index)].name;
}

std::vector<std::string> SceneManager::RegisteredNames() {
    std::vector<std::string> names;
    for (auto& e : Registry()) names.push_back(e.name);
    return names;
}

// The index must already be range-checked. Queue and caller share the operation, so a load goes on
// even when the caller drops its pointer, as LoadScene does.
std::shared_ptr<AsyncOperation> SceneManager::Queue(int index) {
    auto op = std::make_shared<AsyncOperation>();
    op->index_ = index;
    op->scene_ = NameOfBuildIndex(index);
    Pending().push_back(op);
    return op;
}

bool SceneManager::LoadScene(std::string_view name) { return LoadScene(BuildIndexOf(name)); }

bool SceneManager::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) return false;
    Queue(buildIndex);
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    return LoadSceneAsync(BuildIndexOf(name));
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) return nullptr;
    return Queue(buildIndex);
}

SceneInfo SceneManager::GetActiveScene() {
    Scene* s = Engine::Get().activeScene();
    if (!s) return {};
    return {s->name(), s->buildIndex()};
}

bool SceneManager::LoadSceneNow(std::string_view name) {
    int index = BuildIndexOf(name);
    if (index < 0) return false;
    Install();
    const Entry& e = Registry()[static_cast<std::size_t>(index)];
    // Copied because the builder may itself call Register, which can reallocate the registry or
    // replace this entry while it runs.
    Builder build = e.build;
    Engine::Get().ReplaceScenes(e.name, index, [&](Scene& s) {
        if (build) build(s);
    });
    return true;
}

void SceneManager::SetLoadCurve(std::string name, std::vector<float> progressPerFrame) {
    Curves()[std::move(name)] = std::move(progressPerFrame);
}

void SceneManager::AdvanceLoads() {
    auto& pending = Pending();
    if (pending.empty()) return;
    // Loads run one after another, in the order they were asked for.
    std::shared_ptr<AsyncOperation> op = pending.front();
    // Each call takes one curve value, capped at 0.9; without a curve, or past its end, progress
    // goes straight to 0.9. With {0.3, 0.6, 1.0} three calls give 0.3, 0.6 and 0.9, and the third
    // can already activate the scene.
    if (op->progress_ < 0.9f) {
        auto curve = Curves().find(op->scene_);
        if (curve != Curves().end() && op->curveStep_ < curve->second.size()) {
            float p = curve->second[op->curveStep_++];
            op->progress_ = p < 0.9f ? p : 0.9f;
        } else {
            op->progress_ = 0.9f;
        }
    }
    // An operation held back by allowSceneActivation stays at the front, so the loads behind it
    // wait too.
    if (op->progress_ < 0.9f || !op->allowSceneActivation) return;
    pending.pop_front();
    const Entry& e = Registry()[static_cast<std::size_t>(op->index_)];
    Builder build = e.build;
    std::string name = e.name;
    Engine::Get().ReplaceScenes(name, op->index_, [&](Scene& s) {
        if (build) build(s);
    });
    // Set after the build and before the event, so handlers see a finished load. The operation has
    // already left the queue, so a load queued by a handler waits for the next call.
    op->progress_ = 1.0f;
    op->done_ = true;
    op->completed.Invoke(op.get());
}

void SceneManager::Install() {
    if (g_installed) return;
    g_installed = true;
    Engine::Hooks h;
    h.afterDestroy = [] { AdvanceLoads(); };
    h.reset = [] {
        Pending().clear();
        Curves().clear();
    };
    Engine::Get().AddHooks(std::move(h));
}

}  // namespace engine

/*
 * Runs the life of objects and components: waking, starting, updating, delayed calls and
 * destruction, in the fixed order of Step. A woken component gets Awake and OnEnable at once, then
 * waits in startQueue_ for Start, without which it is not updated. Destroy only marks and queues;
 * the removal itself comes late in Step. One instance for the process holds the scenes, the kept
 * scene and the queues. Game code can run in the middle of these walks and change the lists, so
 * they go by index, work from copies or test the state again.
 */
#include "engine/Core/Engine.h"

#include <algorithm>

#include "engine/Core/Component.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Random.h"
#include "engine/Core/Statics.h"
#include "engine/Core/Time.h"
#include "engine/Core/RectTransform.h"

namespace engine {

Engine::Engine() : kept_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {
    startQueue_.reserve(256);
    updateList_.reserve(1024);
    destroyQueue_.reserve(64);
    destroyBatch_.reserve(64);
    invokes_.reserve(32);
}

Engine& Engine::Get() {
    static Engine* engine = new Engine();  // lives for the whole process; Reset empties it
    return *engine;
}

std::int64_t Engine::frame() const { return Time::frameCount(); }

void Engine::Reset() {
    Engine& e = Get();
    // Routines and delayed calls go first, so none is left to run for a component freed with the
    // scenes below. The scenes are cleared directly, not through DestroyNow, so no OnDestroy is
    // called from here.
    e.routines_.Clear();
    e.invokes_.clear();
    e.startQueue_.clear();
    e.destroyQueue_.clear();
    e.destroyBatch_.clear();
    for (auto& h : e.hooks_) {
        if (h.reset) h.reset();
    }
    e.scenes_.clear();
    e.kept_ = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    e.active_ = nullptr;
    e.buildDepth_ = 0;
    e.free_.clear();
    Statics::ResetAll();
    Time::Reset();
    Random::ResetForTests();
}

// ---------------------------------------------------------------- lifecycle

void Engine::WakeComponent(Component& c) {
    if (c.awoken_) return;
    // Both lines come before Awake: a wake begun inside it returns at once, and a component added
    // there queues for Start behind this one.
    c.awoken_ = true;
    startQueue_.emplace_back(&c);
    c.Awake();
}

// The enableCalled_ flag keeps OnEnable and OnDisable alternating. It changes before the call, so
// toggling the component from inside OnEnable does not enter OnEnable a second time for the same
// switch.
void Engine::EnableComponent(Component& c) {
    if (c.enableCalled_ || !c.enabled_ || !c.awoken_ || c.markedForDestroy_) return;
    if (!c.gameObject_->activeInHierarchy()) return;
    c.enableCalled_ = true;
    c.OnEnable();
}

void Engine::DisableComponent(Component& c) {
    if (!c.enableCalled_) return;
    c.enableCalled_ = false;
    c.OnDisable();
}

void Engine::WakeTree(GameObject& root) {
    if (building() || !root.activeInHierarchy()) return;
    // Index loops: a step may add components or children while we walk.
    for (std::size_t i = 0; i < root.components_.size(); ++i) {
        Component& c = *root.components_[i];
        // Tested for each component, since an Awake or OnEnable before it may have switched the
        // object off; the rest then wait for the next activation.
        if (!root.activeInHierarchy()) return;
        WakeComponent(c);
        EnableComponent(c);
    }
    for (std::size_t i = 0; i < root.children_.size(); ++i) {
        GameObject& child = *root.children_[i];
        if (child.activeSelf_) WakeTree(child);
    }
}

// Stops routines even on components that were already disabled, but leaves delayed calls running.
// Children switched off themselves were inactive before and are passed over.
void Engine::DeactivateTree(GameObject& root) {
    for (std::size_t i = 0; i < root.components_.size(); ++i) {
        Component& c = *root.components_[i];
        DisableComponent(c);
        routines_.StopAllOf(&c);
    }
    for (std::size_t i = 0; i < root.children_.size(); ++i) {
        GameObject& child = *root.children_[i];
        if (child.activeSelf_) DeactivateTree(child);
    }
}

void Engine::Build(const std::function<void()>& build) {
    ++buildDepth_;
    build();
    --buildDepth_;
    // Only the outermost build wakes anything, so objects made in a nested build stay asleep until
    // the whole structure stands.
    if (buildDepth_ > 0) return;
    // The builder may have made objects anywhere; waking is idempotent, so wake every loaded tree.
    std::vector<GameObject*> roots;
    for (auto& sc : scenes_) {
        for (auto& r : sc->roots_) roots.push_back(r.get());
    }
    WakeRoots(roots);
}

void Engine::WakeRoots(std::vector<GameObject*>& roots) {
    // Taken as a list first: an Awake may move its root to the kept scene (DontDestroyOnLoad),
    // which shifts the scene's own list, and the next root must not be passed over.
    for (auto& r : kept_->roots_) roots.push_back(r.get());
    for (GameObject* root : roots) WakeTree(*root);
}

// Destroys the loaded scenes at once, without the queue, and leaves the kept scene alone. The new
// scene is already active while build fills it; if this runs inside another build, waking is left
// to that one.
Scene& Engine::ReplaceScenes(const std::string& name, int buildIndex, const std::function<void(Scene&)>& build) {
    for (auto& s : scenes_) {
        while (!s->roots_.empty()) DestroyNow(*s->roots_.back());
    }
    scenes_.clear();
    scenes_.push_back(std::make_unique<Scene>(name, buildIndex));
    Scene& scene = *scenes_.back();
    active_ = &scene;
    ++buildDepth_;
    build(scene);
    --buildDepth_;
    if (buildDepth_ == 0) {
        std::vector<GameObject*> roots;
        for (auto& r : scene.roots_) roots.push_back(r.get());
        WakeRoots(roots);
    }
    return scene;
}

void Engine::MoveToKept(GameObject& root) {
    if (root.scene_ == kept_.get() || !root.scene_) return;
    // Detach hands over the ownership, so self keeps the object alive until the kept scene takes
    // it. If nothing is handed over, the object stays as it was.
    std::unique_ptr<GameObject> self = root.Detach();
    if (!self) return;
    // A std::function, because the lambda has to call itself to reach the whole subtree.
    std::function<void(GameObject&)> setScene = [&](GameObject& o) {
        o.scene_ = kept_.get();
        for (auto& ch : o.children_) setScene(*ch);
    };
    setScene(root);
    kept_->roots_.push_back(std::move(self));
}

// ---------------------------------------------------------------- destruction

void Destroy(Object* object) {
    if (object) Engine::Get().RequestDestroy(object);
}

namespace {
void MarkPending(GameObject& o, void (*mark)(GameObject&)) {
    mark(o);
    for (std::size_t i = 0; i < o.childCount(); ++i) MarkPending(*o.GetChild(i), mark);
}
}  // namespace

void Engine::RequestDestroy(Object* object) {
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        // A separate flag from pendingDestroy_, which a child also gets through its parent. A
        // child can thus still be queued in its own right and is destroyed even if it is moved
        // away from that parent.
        if (go->destroyRequested_) return;
        go->destroyRequested_ = true;
        MarkPending(*go, [](GameObject& o) { o.pendingDestroy_ = true; });
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (c == static_cast<Component*>(&c->gameObject().transform())) {
            Log::Error("Destroying the rectangle of '" + c->gameObject().name + "' is not permitted.");
            return;
        }
        if (c->markedForDestroy_) return;
        c->markedForDestroy_ = true;
    }
    destroyQueue_.emplace_back(object);
}

// Children come before their parent. A component that never had Awake gets no OnDestroy either.
void Engine::CallOnDestroyTree(GameObject& o) {
    for (std::size_t i = 0; i < o.children_.size(); ++i) CallOnDestroyTree(*o.children_[i]);
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        routines_.StopAllOf(&c);
        CancelInvokes(&c, nullptr);
        if (c.awoken_) c.OnDestroy();
    }
}

void Engine::DestroyNow(GameObject& o) {
    // RequestDestroy has marked the tree already, but ReplaceScenes comes here directly. Marking
    // first lets the OnDisable and OnDestroy calls below see the objects as pending.
    MarkPending(o, [](GameObject& x) { x.pendingDestroy_ = true; });
    if (o.activeInHierarchy()) DeactivateTree(o);
    CallOnDestroyTree(o);
    std::unique_ptr<GameObject> self = o.Detach();
    self.reset();
}

void Engine::DestroyComponentNow(Component& c) {
    DisableComponent(c);
    routines_.StopAllOf(&c);
    CancelInvokes(&c, nullptr);
    if (c.awoken_) c.OnDestroy();
    auto& list = c.gameObject_->components_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == &c) {
            list.erase(it);
            // Returns at once: the erase has freed the component and made the iterator invalid.
            return;
        }
    }
}

void Engine::RunDestructions() {
    while (!destroyQueue_.empty()) {
        // An OnDestroy may request more destructions. They land in the queue, not in the batch
        // being walked, and the outer loop takes them in the same call.
        destroyBatch_.swap(destroyQueue_);
        for (auto& ref : destroyBatch_) {
            Object* o = ref.get();
            // Already gone, for example a child queued on its own whose parent was destroyed
            // earlier.
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                DestroyNow(*go);
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                DestroyComponentNow(*c);
            } else {
                // An object that is neither of the two, such as an asset, is owned by free_, and
                // erasing it there destroys it.
                for (auto it = free_.begin(); it != free_.end(); ++it) {
                    if (it->get() == o) {
                        free_.erase(it);
                        break;
                    }
                }
            }
        }
        destroyBatch_.clear();
    }
}

// ---------------------------------------------------------------- delayed calls

void Engine::AddInvoke(Component* owner, std::string name, double delay, std::function<void()> fn) {
    // The frame is stored so that a call with no delay still waits for the next frame. With a
    // delay of 0.5 at time 2.0 the call is due in the first frame whose time is at least 2.5.
    invokes_.push_back({owner, std::move(name), Time::timeAsDouble() + delay, Time::frameCount(), std::move(fn), false});
}

// Only marks the entries, because a call made from RunInvokes may cancel others while that loop is
// walking the list; RunInvokes erases them at its end.
void Engine::CancelInvokes(const Component* owner, const std::string* name) {
    for (auto& inv : invokes_) {
        if (inv.owner == owner && (!name || inv.name == *name)) inv.cancelled = true;
    }
}

bool Engine::HasInvoke(const Component* owner, const std::string* name) const {
    for (auto& inv : invokes_) {
        if (!inv.cancelled && inv.owner == owner && (!name || inv.name == *name)) return true;
    }
    return false;
}

void Engine::RunInvokes() {
    const double now = Time::timeAsDouble();
    const std::int64_t frame = Time::frameCount();
    // Calls added while the loop runs lie past this count. Due calls run in the order they were
    // added, not by due time.
    const std::size_t count = invokes_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (invokes_[i].cancelled || invokes_[i].frame >= frame || now < invokes_[i].due) continue;
        // Marked as done and moved out before it runs: the call may schedule itself again, and the
        // added entry may move the whole list in memory.
        invokes_[i].cancelled = true;
        std::function<void()> fn = std::move(invokes_[i].fn);
        if (fn) fn();
    }
    std::erase_if(invokes_, [](const InvokeEntry& e) { return e.cancelled; });
}

// ---------------------------------------------------------------- the frame

void Engine::RunStarts() {
    const std::size_t count = startQueue_.size();
    // Entries that must wait are packed to the front. With A, B and C queued, B disabled, and D
    // woken during a Start, B moves to slot 0, D to slot 1, and the queue shrinks to two.
    std::size_t write = 0;
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = startQueue_[i].get();
        if (!c || c->started_) continue;
        // A pending component waits: it is gone at the end of the frame, unless its object was
        // moved out from under a destroyed parent, and then it starts in a later frame.
        if (c->pendingDestroy() || !c->isActiveAndEnabled()) {
            startQueue_[write++] = startQueue_[i];
            continue;
        }
        c->started_ = true;
        c->Start();
    }
    // Components woken during the Start calls were appended past the count; keep them.
    for (std::size_t i = count; i < startQueue_.size(); ++i) startQueue_[write++] = startQueue_[i];
    startQueue_.resize(write);
}

namespace {
void CollectTree(GameObject& o, std::vector<Component*>& out) {
    // One inactive or pending object leaves out its whole subtree.
    if (!o.activeSelf() || o.pendingDestroy()) return;
    for (auto& c : o.components()) out.push_back(c.get());
    for (std::size_t i = 0; i < o.childCount(); ++i) CollectTree(*o.GetChild(i), out);
}
// Asked again right before each call, since an earlier Update in the same list may have disabled
// or destroyed this component.
bool Updatable(const Component* c) {
    return c->started() && c->enabled() && !c->pendingDestroy() && c->gameObject().activeInHierarchy();
}
}  // namespace

void Engine::CollectUpdatables(std::vector<Component*>& out) {
    out.clear();
    for (auto& s : scenes_) {
        for (std::size_t i = 0; i < s->roots_.size(); ++i) CollectTree(*s->roots_[i], out);
    }
    for (std::size_t i = 0; i < kept_->roots_.size(); ++i) CollectTree(*kept_->roots_[i], out);
}

void Engine::Step(double dt) {
    Time::Advance(dt);                                   // 1
    for (auto& h : hooks_) if (h.clock) h.clock();
    for (auto& h : hooks_) if (h.input) h.input();       // 2
    for (auto& h : hooks_) if (h.pointers) h.pointers(); // 3
    RunInvokes();                                        // 4
    // Comes before the collecting, so a component gets its Start and its first Update in the same
    // frame.
    RunStarts();                                         // 5
    CollectUpdatables(updateList_);                      // 6
    for (Component* c : updateList_) {
        if (Updatable(c)) c->Update();
    }
    routines_.RunFramePhase();                           // 7
    // Objects made during Update or the routines are in the list for LateUpdate only from the
    // next frame; they have not started yet in any case.
    for (Component* c : updateList_) {                   // 8
        if (Updatable(c)) c->LateUpdate();
    }
    for (auto& h : hooks_) if (h.layout) h.layout();
    for (auto& h : hooks_) if (h.draw) h.draw();
    // Runs after drawing and before the destructions, so these routines still find objects
    // destroyed during this frame.
    routines_.RunEndOfFramePhase();
    RunDestructions();                                   // 9
    for (auto& h : hooks_) if (h.afterDestroy) h.afterDestroy();
    // Takes what the afterDestroy hooks asked to destroy, so it does not linger into the next
    // frame.
    RunDestructions();
}

}  // namespace engine

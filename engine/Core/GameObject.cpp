/*
 * Keeps the tree of game objects: a child is owned by its parent's list and a root by its scene's
 * list, so creating, moving and reordering come down to handing one unique_ptr from list to list.
 * SetActive and SetParentRaw compare activeInHierarchy before and after their change and pass a
 * difference to the engine, which wakes or deactivates the subtree; waking is held back while the
 * engine is building. scene_ and pendingDestroy_ are stored on every object, so a moved subtree
 * needs them refreshed. Lookups by name walk the loaded scenes first, then the kept scene.
 */
#include "engine/Core/GameObject.h"

#include <algorithm>

#include "engine/Core/Component.h"
#include "engine/Core/Engine.h"
#include "engine/Core/Log.h"
#include "engine/Core/Scene.h"
#include "engine/Core/RectTransform.h"

namespace engine {

namespace {
// The setter comes in as a function pointer because scene_ is private: SetParentRaw supplies a
// lambda that has member access, which this free function lacks.
void SetSceneOfTree(GameObject& o, Scene* scene, void (*set)(GameObject&, Scene*)) {
    set(o, scene);
    for (std::size_t i = 0; i < o.childCount(); ++i) SetSceneOfTree(*o.GetChild(i), scene, set);
}
}  // namespace

// An object is pending when it was destroyed itself or lies under one that was: moved out from
// under a destroyed parent before the end of the frame, it lives on; moved under one, it goes too.
void GameObject::RefreshPending(bool parentPending) {
    // Combines the object's own request with the state above it, so clearing the parent's part
    // never cancels a Destroy made on the object itself.
    pendingDestroy_ = destroyRequested_ || parentPending;
    for (auto& ch : children_) ch->RefreshPending(pendingDestroy_);
}

// The rectangle is put in by hand rather than through Attach, so transform_ is set and
// components_[0] is the RectTransform before anything else can be added.
GameObject::GameObject(std::string n) : Object(std::move(n)) {
    auto t = std::make_unique<RectTransform>();
    t->gameObject_ = this;
    transform_ = t.get();
    components_.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Children go first, so that a child's references to this object's components stay valid
    // until the child itself is gone.
    while (!children_.empty()) children_.pop_back();
    while (!components_.empty()) components_.pop_back();
}

// A new object starts with its parent's scene and pending state, so one created under a dying
// parent is pending from the start. Without a parent it becomes a root of the active scene, and an
// empty scene is made first if there is none.
GameObject* GameObject::Create(std::string name, GameObject* parent) {
    std::unique_ptr<GameObject> o(new GameObject(std::move(name)));
    GameObject* raw = o.get();
    Engine& e = Engine::Get();
    if (parent) {
        raw->parent_ = parent;
        raw->scene_ = parent->scene_;
        raw->pendingDestroy_ = parent->pendingDestroy_;
        parent->children_.push_back(std::move(o));
    } else {
        Scene* scene = e.activeScene();
        if (!scene) scene = &e.ReplaceScenes("Untitled", -1, [](Scene&) {});
        raw->scene_ = scene;
        scene->roots_.push_back(std::move(o));
    }
    return raw;
}

std::unique_ptr<GameObject> GameObject::CreateDetached(std::string name) {
    return std::unique_ptr<GameObject>(new GameObject(std::move(name)));
}

// One inactive ancestor is enough to make the object inactive. A tree outside every scene has a
// null scene_ and counts as inactive whatever its flags say, which keeps detached templates from
// being woken by Attach or SetActive.
bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_) {
        if (!o->activeSelf_) return false;
    }
    return scene_ != nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(c));
    Engine& e = Engine::Get();
    // Waking comes before enabling. During a build neither happens here; Engine::Build wakes what
    // was made once the builder is done.
    if (!e.building() && activeInHierarchy()) {
        e.WakeComponent(*raw);
        e.EnableComponent(*raw);
    }
}

void GameObject::SetActive(bool active) {
    if (active == activeSelf_) return;
    bool was = activeInHierarchy();
    activeSelf_ = active;
    bool now = activeInHierarchy();
    // Under an inactive parent only the flag changes, and no lifecycle work is due.
    if (was == now) return;
    Engine& e = Engine::Get();
    if (now) {
        if (!e.building()) e.WakeTree(*this);
    } else {
        e.DeactivateTree(*this);
    }
}

// Hands ownership to the caller; dropping the result destroys the object. parent_ and scene_ keep
// their old values, and SetParentRaw still reads scene_ after this call, so whoever puts the
// object back must update them.
std::unique_ptr<GameObject> GameObject::Detach() {
    if (!parent_ && !scene_) return nullptr;
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == this) {
            std::unique_ptr<GameObject> self = std::move(*it);
            list.erase(it);
            return self;
        }
    }
    return nullptr;
}

void GameObject::SetParentRaw(GameObject* newParent) {
    if (newParent == parent_) return;
    // The walk starts at the new parent itself, so parenting an object to itself is refused as
    // well. A cycle would make every loop up the parents endless.
    for (GameObject* p = newParent; p; p = p->parent_) {
        if (p == this) {
            Log::Error("Cannot make '" + name + "' a child of its own descendant.");
            return;
        }
    }
    if (!scene_ && !parent_) return;  // a template's root stays where it is
    // Has to be read before the move, since activeInHierarchy follows parent_ and scene_.
    bool was = activeInHierarchy();
    std::unique_ptr<GameObject> self = Detach();
    if (!self) return;
    Scene* scene = newParent ? newParent->scene_ : scene_;
    parent_ = newParent;
    if (newParent) {
        newParent->children_.push_back(std::move(self));
    } else {
        scene->roots_.push_back(std::move(self));
    }
    // Must precede the second activeInHierarchy call, which depends on scene_.
    if (scene != scene_) {
        SetSceneOfTree(*this, scene, [](GameObject& o, Scene* s) { o.scene_ = s; });
    }
    // The flags below follow from this one, so the subtree is walked only when the value changes.
    // A child pending only through its old parent has destroyRequested_ false; under a live parent
    // the expected value is false, the flags differ, and the tree is cleared.
    if (pendingDestroy_ != (destroyRequested_ || (newParent && newParent->pendingDestroy_))) {
        RefreshPending(newParent && newParent->pendingDestroy_);
    }
    bool now = activeInHierarchy();
    Engine& e = Engine::Get();
    // A move between two active places triggers neither call, so reparenting alone does not
    // disable or wake anything.
    if (was && !now) e.DeactivateTree(*this);
    if (!was && now && !e.building()) e.WakeTree(*this);
}

// Needs a parent or a scene, since one of their lists is searched; MoveToSibling checks this
// first.
int GameObject::SiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) return static_cast<int>(i);
    }
    return -1;
}

void GameObject::MoveToSibling(int index) {
    if (!parent_ && !scene_) return;
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    int from = SiblingIndex();
    if (from < 0) return;
    int last = static_cast<int>(list.size()) - 1;
    // Out-of-range positions are clamped, so callers may pass a huge index to mean last.
    index = std::clamp(index, 0, last);
    if (index == from) return;
    std::unique_ptr<GameObject> self = std::move(list[from]);
    // The index is the final position, counted after removal. Moving A in [A, B, C, D] to 2 leaves
    // [B, C, D], and inserting at 2 gives [B, C, A, D].
    list.erase(list.begin() + from);
    list.insert(list.begin() + index, std::move(self));
}

void GameObject::ForEachLoadedObject(const std::function<void(GameObject&)>& fn) {
    std::function<void(GameObject&)> walk = [&](GameObject& o) {
        // Skips the whole subtree, which is right because everything under a pending object is
        // pending too.
        if (o.pendingDestroy_) return;
        fn(o);
        // Indexed rather than iterator-based, so a callback that appends children does not
        // invalidate the loop.
        for (std::size_t i = 0; i < o.children_.size(); ++i) walk(*o.children_[i]);
    };
    Engine& e = Engine::Get();
    for (auto& s : e.loadedScenes()) {
        for (std::size_t i = 0; i < s->roots_.size(); ++i) walk(*s->roots_[i]);
    }
    for (std::size_t i = 0; i < e.keptScene().roots_.size(); ++i) walk(*e.keptScene().roots_[i]);
}

namespace {

// The active object at the end of `rest` ("b/c") below `from`, one child per segment; null when a
// segment names no active child.
GameObject* FollowPath(GameObject* from, std::string_view rest) {
    while (from && !rest.empty()) {
        const std::size_t slash = rest.find('/');
        const std::string_view segment = rest.substr(0, slash);
        GameObject* next = nullptr;
        // Takes the first matching active child and does not come back to try a later sibling of
        // the same name if the rest of the path fails.
        for (std::size_t i = 0; i < from->childCount() && !next; ++i) {
            GameObject* child = from->GetChild(i);
            if (child->name == segment && child->activeInHierarchy() && !child->pendingDestroy()) next = child;
        }
        from = next;
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    }
    return from;
}

}  // namespace

GameObject* GameObject::Find(std::string_view n) {
    // "a/b/c": the first segment names an active object at any depth, each later one a child of
    // the one before (so a path need not start at a root: a button under its canvas is found).
    const std::size_t slash = n.find('/');
    const std::string_view first = n.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view() : n.substr(slash + 1);
    GameObject* found = nullptr;
    ForEachLoadedObject([&](GameObject& o) {
        if (found || o.name != first || !o.activeInHierarchy()) return;
        // Stays null when the path breaks off below this object, so the next one with the first
        // name gets its turn: with two active "a" objects and a "b" only under the second, "a/b"
        // still resolves.
        found = FollowPath(&o, rest);
    });
    return found;
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // Only whole trees are kept, so passing a nested object carries its root and all its siblings
    // along.
    GameObject* root = object;
    while (root->parent()) root = root->parent();
    Engine::Get().MoveToKept(*root);
}

}  // namespace engine

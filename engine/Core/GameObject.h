#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Object.h"
#include "engine/Core/Ref.h"

namespace engine {

class Component;
class RectTransform;
class Scene;

// A named object of a scene with one rectangle and its components. The order of children is the
// sibling order, which is also the drawing order (later on top).
class GameObject : public Object {
public:
    // Creates an object under a parent, or as a root of the active scene (the scene being built,
    // during a scene's setup).
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    // An object outside every scene (a template's holder); the caller owns it.
    static std::unique_ptr<GameObject> CreateDetached(std::string name);
    ~GameObject() override;

    RectTransform& transform() const { return *transform_; }

    template <class T, class... A>
    T* AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        return out;
    }
    // This object first, then its parents.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_) {
            if (auto* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    // This object first, then its descendants depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& ch : children_) {
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }

    void SetActive(bool active);
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;

    GameObject* parent() const { return parent_; }
    std::size_t childCount() const { return children_.size(); }
    GameObject* GetChild(std::size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    Scene* scene() const { return scene_; }
    bool pendingDestroy() const { return pendingDestroy_; }

    // The first active object with this name in the loaded scenes. A hierarchy path "a/b" finds
    // an active "b" whose parent is an active "a"; "a" may be at any depth, not only a root.
    static GameObject* Find(std::string_view name);
    // The first component of this type on an active object of the loaded scenes (a disabled
    // component counts; one pending destruction does not).
    template <class T>
    static T* FindObjectOfType() {
        T* found = nullptr;
        ForEachLoadedObject([&](GameObject& o) {
            if (found || !o.activeInHierarchy()) return;
            for (auto& c : o.components_) {
                if (auto* t = dynamic_cast<T*>(c.get())) {
                    if (!c->pendingDestroy()) {
                        found = t;
                        return;
                    }
                }
            }
        });
        return found;
    }
    template <class T>
    static std::vector<T*> FindObjectsOfType() {
        std::vector<T*> out;
        ForEachLoadedObject([&](GameObject& o) {
            if (!o.activeInHierarchy()) return;
            for (auto& c : o.components_) {
                if (auto* t = dynamic_cast<T*>(c.get()); t && !c->pendingDestroy()) out.push_back(t);
            }
        });
        return out;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Hierarchy operations behind RectTransform's parent and sibling calls.
    void SetParentRaw(GameObject* newParent);
    int SiblingIndex() const;
    void MoveToSibling(int index);

private:
    friend class Engine;
    friend class Scene;
    friend class Component;
    explicit GameObject(std::string name);

    void Attach(std::unique_ptr<Component> c);
    static void ForEachLoadedObject(const std::function<void(GameObject&)>& fn);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        for (auto& ch : children_) ch->CollectInChildren<T>(out, includeInactive);
    }
    std::unique_ptr<GameObject> Detach();
    void RefreshPending(bool parentPending);

    RectTransform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    bool activeSelf_ = true;
    bool pendingDestroy_ = false;    // destroyed itself, or lies under an object that was
    bool destroyRequested_ = false;  // Destroy was called on this object itself
};

}  // namespace engine

namespace engine {

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}

}  // namespace engine

#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/Core/Object.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Routine.h"

namespace engine {

class GameObject;
class RectTransform;

// The base of every behaviour attached to an object. Settings are public members; the engine
// calls the lifecycle steps below by the rules of the frame.
class Component : public Object {
public:
    // Ends whatever routines and delayed calls still name this component, also those started
    // from an OnDestroy, so nothing runs on a component that is gone.
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    RectTransform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;

    // Routines: the first step runs inside this call, up to its first wait. Starting one on an
    // inactive object logs an error and starts nothing.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // A call by name after a delay in game seconds.
    void Invoke(std::string_view name, float delay, std::function<void()> fn);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;
    bool IsInvoking() const;

    // Lifecycle, called by the engine.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDestroy() {}

    // Engine bookkeeping.
    bool awoken() const { return awoken_; }
    bool started() const { return started_; }
    bool pendingDestroy() const;
    bool markedForDestroy() const { return markedForDestroy_; }

private:
    friend class GameObject;
    friend class Engine;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool markedForDestroy_ = false;
};

}  // namespace engine

// The lookup templates are defined with GameObject.
#include "engine/Core/GameObject.h"

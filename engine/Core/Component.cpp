/*
 * Links a component to its object and to the one Engine, which holds the routines and delayed
 * calls under the component's address. The methods here add conditions and pass the work on; the
 * component itself keeps little more than flags.
 */
#include "engine/Core/Component.h"

#include "engine/Core/Engine.h"
#include "engine/Core/Log.h"
#include "engine/Core/RectTransform.h"

namespace engine {

Component::~Component() {
    Engine& e = Engine::Get();
    e.routines().StopAllOf(this);
    e.CancelInvokes(this, nullptr);
}

RectTransform& Component::transform() const { return gameObject_->transform(); }

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    Engine& e = Engine::Get();
    if (on) {
        // During a build, or under an inactive object, only the flag changes, and a later WakeTree
        // acts on it. Waking comes first because EnableComponent passes over a component that is
        // not awoken.
        if (!e.building() && gameObject_->activeInHierarchy()) {
            e.WakeComponent(*this);
            e.EnableComponent(*this);
        }
    } else {
        // Needs no such test: DisableComponent does nothing unless OnEnable has run.
        e.DisableComponent(*this);
    }
}

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_->activeInHierarchy(); }

bool Component::pendingDestroy() const { return markedForDestroy_ || gameObject_->pendingDestroy(); }

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!gameObject_->activeInHierarchy()) {
        Log::Error("A routine cannot start on '" + gameObject_->name + "': the object is inactive.");
        return {};
    }
    return Engine::Get().routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { Engine::Get().routines().Stop(this, handle); }

void Component::StopAllRoutines() { Engine::Get().routines().StopAllOf(this); }

void Component::Invoke(std::string_view name, float delay, std::function<void()> fn) {
    Engine::Get().AddInvoke(this, std::string(name), delay, std::move(fn));
}

void Component::CancelInvoke(std::string_view name) {
    std::string n(name);
    Engine::Get().CancelInvokes(this, &n);
}

// A null name matches every delayed call of this component.
void Component::CancelInvoke() { Engine::Get().CancelInvokes(this, nullptr); }

bool Component::IsInvoking(std::string_view name) const {
    std::string n(name);
    return Engine::Get().HasInvoke(this, &n);
}

bool Component::IsInvoking() const { return Engine::Get().HasInvoke(this, nullptr); }

}  // namespace engine

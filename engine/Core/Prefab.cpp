/*
 * Runs a template's builder, either once for an inactive prototype or anew for each Instantiate
 * call. Both bracket the builder with BeginBuild and EndBuild, so components attached meanwhile
 * are not woken by Attach.
 */
#include "engine/Core/Prefab.h"

#include "engine/Core/Engine.h"
#include "engine/Core/Log.h"

namespace engine {

Prefab::Prefab(std::string n, Builder build) : Object(std::move(n)), build_(std::move(build)) {}

Prefab::~Prefab() = default;

GameObject* Prefab::Prototype() {
    if (prototype_) return prototype_;
    // The holder belongs to no scene, so nothing under it wakes, updates or is found by lookups.
    holder_ = GameObject::CreateDetached(name + " (template)");
    holder_->SetActive(false);
    Engine& e = Engine::Get();
    e.BeginBuild();
    // The holder owns the copy; prototype_ only points into it.
    prototype_ = build_ ? build_(holder_.get()) : nullptr;
    e.EndBuild();
    return prototype_;
}

GameObject* Instantiate(Prefab* prefab, GameObject* parent) {
    if (!prefab || !prefab->builder()) {
        Log::Error("Instantiate: the template is not set.");
        return nullptr;
    }
    Engine& e = Engine::Get();
    e.BeginBuild();
    GameObject* root = prefab->builder()(parent);
    e.EndBuild();
    // Inside an enclosing build the engine is still building here, so waking is left to that outer
    // build.
    if (root && !e.building()) e.WakeTree(*root);
    return root;
}

GameObject* Instantiate(const Ref<Prefab>& prefab, GameObject* parent) { return Instantiate(prefab.get(), parent); }

}  // namespace engine

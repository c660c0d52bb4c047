#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/Core/GameObject.h"
#include "engine/Core/Object.h"

namespace engine {

// A template: a named builder that creates an object tree under a given parent.
class Prefab : public Object {
public:
    using Builder = std::function<GameObject*(GameObject* parent)>;

    Prefab(std::string name, Builder build);
    ~Prefab() override;

    // One built copy, kept inactive and outside every scene, for reading the template's own
    // values (its rectangle's size, its picture). Built on first use.
    GameObject* Prototype();

    const Builder& builder() const { return build_; }

private:
    Builder build_;
    std::unique_ptr<GameObject> holder_;
    GameObject* prototype_ = nullptr;
};

// Builds the template under the parent; Awake runs inside this call (outside a scene's setup).
GameObject* Instantiate(Prefab* prefab, GameObject* parent);
GameObject* Instantiate(const Ref<Prefab>& prefab, GameObject* parent);

}  // namespace engine

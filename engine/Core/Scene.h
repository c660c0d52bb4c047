#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Core/GameObject.h"

namespace engine {

// A loaded scene: it owns its root objects. The scene kept across loads holds the objects marked
// with DontDestroyOnLoad.
class Scene {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    std::size_t rootCount() const { return roots_.size(); }
    GameObject* GetRoot(std::size_t i) const { return i < roots_.size() ? roots_[i].get() : nullptr; }

private:
    friend class GameObject;
    friend class Engine;
    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

// Moves a root object (or the root of the given object) into the scene kept across loads.
void DontDestroyOnLoad(GameObject* object);

}  // namespace engine

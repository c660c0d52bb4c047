#pragma once
#include <memory>
#include <string>

namespace engine {

namespace detail {
// Shared by an object and every reference to it; cleared when the object is gone.
struct Life {
    bool alive = true;
};
}  // namespace detail

// The base of everything a reference can point at: objects, components, data assets, textures.
class Object {
public:
    Object() : life_(std::make_shared<detail::Life>()) {}
    explicit Object(std::string n) : name(std::move(n)), life_(std::make_shared<detail::Life>()) {}
    virtual ~Object() { life_->alive = false; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::string name;

    const std::shared_ptr<detail::Life>& life() const { return life_; }

private:
    std::shared_ptr<detail::Life> life_;
};

// Destroys an object at the end of the frame: a game object with its children, one component,
// or a free object (texture, asset, template). It stays, and stays set, until then.
void Destroy(Object* object);

}  // namespace engine

/*
 * Looks the camera up afresh on each call, caching nothing.
 */
#include "engine/UI/Camera.h"

#include "engine/Core/GameObject.h"

namespace engine {

Camera* Camera::main() { return GameObject::FindObjectOfType<Camera>(); }

}  // namespace engine

#pragma once
#include <string_view>

#include "engine/Core/GameObject.h"
#include "scenes/SceneNames.h"

namespace engine {
class Button;
}

namespace scenes {

// Moves to a scene: through the persistent loader (with its loading screen) when there is one,
// otherwise directly. An unknown scene is logged and nothing happens.
void GoToScene(std::string_view name);

// A large "Kembali" button in the top-left corner of `parent` that goes back to the main menu.
engine::Button* MakeBackButton(engine::GameObject* parent);

}  // namespace scenes

#pragma once
#include "scenes/SceneNames.h"

namespace engine {
class Scene;
}

namespace scenes {

// The loader's canvas draws above every screen's canvas.
inline constexpr int kLoaderSortingOrder = 1000;

// The first scene: the persistent loader on its own canvas, with the loading screen, which loads
// the main menu as soon as it starts.
void BuildBootScene(engine::Scene& scene);

}  // namespace scenes

#pragma once
#include "scenes/SceneNames.h"

namespace engine {
class Scene;
}

namespace scenes {


// A screen that shows every kind of graphic the renderer draws: a tinted rotated picture, a mirrored
// one, a sprite cut from a texture, a raw image with a uv rectangle, a custom mesh, a masked child, a
// faded group, canvases in sort order, rich text with a colour tag, an emoji, an Arabic letter and a
// text cut at its visible-character limit. The render tests and the drawing benchmark look at it.
void BuildTestScreenScene(engine::Scene& scene);

}  // namespace scenes

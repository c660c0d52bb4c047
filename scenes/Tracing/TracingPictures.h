#pragma once
#include "engine/Core/Ref.h"

namespace engine {
class Sprite;
}

// The tracing screen's pictures, drawn by code once per engine.
namespace scenes::art {

// The menu tile: a finger's green stroke over a pale letter shape, with a pencil.
engine::Ref<engine::Sprite> TracingMenuPicture();
// A thick white arrow pointing left or right, for the previous and next buttons.
engine::Ref<engine::Sprite> ArrowLeftPicture();
engine::Ref<engine::Sprite> ArrowRightPicture();
// A pink eraser, for the clear button.
engine::Ref<engine::Sprite> EraserPicture();

}  // namespace scenes::art

#pragma once
#include <string_view>

#include "engine/Core/Ref.h"

namespace engine {
class Sprite;
}

// The food sorting game's pictures, drawn by code once per engine.
namespace scenes::art {

// The plain card every food stands on (the card template's own picture).
engine::Ref<engine::Sprite> GICardSprite();
// A food's drawn picture on its card by name ("bubur", "tempe"); unset for a name it does not know.
engine::Ref<engine::Sprite> GIFoodPicture(std::string_view name);
// The zones' cues: blood sugar drawn as a line that climbs gently (low) or shoots up (high).
engine::Ref<engine::Sprite> GILowCuePicture();
engine::Ref<engine::Sprite> GIHighCuePicture();
// A white tick for the check button and a white arrow for the popup's next button.
engine::Ref<engine::Sprite> GICheckPicture();
engine::Ref<engine::Sprite> GINextPicture();
// The menu tile: an apple and a bowl of rice on a plate.
engine::Ref<engine::Sprite> GIMenuPicture();

}  // namespace scenes::art

#pragma once
#include "engine/Core/Ref.h"

namespace engine {
class Sprite;
}

// Pictures of the flood game, drawn by code once per engine.
namespace scenes::art {

// A soft white disc behind each falling object's emoji, so that it stands out on sky and water.
engine::Ref<engine::Sprite> FloodItemDiscSprite();
// The menu tiles: a bottle over flood water beside the bin, and four children by the water.
engine::Ref<engine::Sprite> FloodMenuPicture();
engine::Ref<engine::Sprite> FloodTogetherMenuPicture();

}  // namespace scenes::art

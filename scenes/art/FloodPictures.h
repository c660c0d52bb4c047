#pragma once
#include "engine/Core/Ref.h"

namespace engine {
class Sprite;
}

// Pictures of the flood game, drawn by code once per engine.
namespace scenes::art {

// A soft white disc behind each falling object's emoji, so that it stands out on sky and water.
engine::Ref<engine::Sprite> FloodItemDiscSprite();

}  // namespace scenes::art

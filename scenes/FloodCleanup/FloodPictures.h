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
// The split screen's choice: `count` children (1 to 4) side by side, for the button that starts a
// game for that many players, so a child who cannot read yet counts the children.
engine::Ref<engine::Sprite> PlayerCountPicture(int count);
// A golden star beside each winner on the split screen's results.
engine::Ref<engine::Sprite> WinnerStarPicture();

}  // namespace scenes::art

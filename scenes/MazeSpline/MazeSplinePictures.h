#pragma once
#include "engine/Core/Ref.h"

namespace engine {
class Sprite;
}

// The evacuation road screen's pictures, drawn by code once per engine.
namespace scenes::art {

// The town's ground seen from above, without its roads (they are stroked over it): grass, the river
// across the top-left corner, the sea and its beach in the bottom-right corner, the hill in the
// top-right corner. Painted at half the map's size.
engine::Ref<engine::Sprite> MazeSplineMapSprite();
// The child who walks the roads, facing right (the game mirrors it to face left).
engine::Ref<engine::Sprite> MazeSplineChildSprite();
// The assembly point's green flag on its pole.
engine::Ref<engine::Sprite> MazeSplineFlagSprite();
// The stick's round pad and its knob.
engine::Ref<engine::Sprite> MazeSplinePadSprite();
engine::Ref<engine::Sprite> MazeSplineKnobSprite();
// The menu tile: a road winding up to the flag.
engine::Ref<engine::Sprite> MazeSplineMenuPicture();

}  // namespace scenes::art

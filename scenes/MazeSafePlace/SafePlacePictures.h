#pragma once
#include "engine/Core/Ref.h"

namespace engine {
class Sprite;
}

// The safe-place maze's pictures, drawn by code once per engine.
namespace scenes::art {

// The flood town seen from above: the river on the left, the houses, the beach and the sea in the
// bottom-right corner, the hill in the top-right corner, the paths between them.
engine::Ref<engine::Sprite> SafePlaceMapSprite();
// The child the player walks, seen from the side, facing right (the game mirrors it to face left).
engine::Ref<engine::Sprite> SafePlaceChildSprite();
// The shelter on the hill (a tent with a flag).
engine::Ref<engine::Sprite> SafePlaceShelterSprite();
// The soft ring that marks every place the child can walk to.
engine::Ref<engine::Sprite> PlaceRingSprite();
// The stick's pad and its knob.
engine::Ref<engine::Sprite> StickPadSprite();
engine::Ref<engine::Sprite> StickKnobSprite();
// The menu tile: the child on the way up the hill to the shelter.
engine::Ref<engine::Sprite> SafePlaceMenuPicture();

}  // namespace scenes::art

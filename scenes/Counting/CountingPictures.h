#pragma once
#include "engine/Core/Ref.h"

namespace engine {
class Sprite;
}

// The counting screen's pictures, drawn by code.
namespace scenes::art {

// The menu tile: columns of one, two and three beads.
engine::Ref<engine::Sprite> CountingMenuPicture();
// A number card: a rounded white card with a soft edge (the button's colour tints it).
engine::Ref<engine::Sprite> CountingCardSprite();
// A green round badge with a tick, for a card already counted.
engine::Ref<engine::Sprite> CountingTickSprite();
// Five beads in a row, or ten in two rows of five: the pictures of the "count to" choice.
engine::Ref<engine::Sprite> CountingBeadsPicture(int count);

}  // namespace scenes::art

#pragma once
#include "engine/Core/Ref.h"

namespace engine {
class Sprite;
}

// The jigsaw's pictures, drawn by code.
namespace scenes::art {

// The jigsaw's picture: a family that has reached the evacuation point, the child carrying the
// emergency bag. Its size in pixels is kPuzzlePictureWidth x kPuzzlePictureHeight.
inline constexpr int kPuzzlePictureWidth = 768;
inline constexpr int kPuzzlePictureHeight = 576;
engine::Ref<engine::Sprite> PuzzlePicture();
// Piece `index` (0 at the top-left, row by row) of the picture cut into `columns` x `rows`.
engine::Ref<engine::Sprite> PuzzlePiecePicture(int index, int columns, int rows);
// A soft rounded frame with a clear middle: a piece's edge, a slot's faint outline.
engine::Ref<engine::Sprite> PuzzleFrameSprite();
// A soft rounded white square: the ground of a place to drop on.
engine::Ref<engine::Sprite> PuzzleSlotSprite();
// The menu tile: four jigsaw pieces, one of them lifted out.
engine::Ref<engine::Sprite> PuzzleMenuPicture();

}  // namespace scenes::art

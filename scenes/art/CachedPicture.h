#pragma once
#include <functional>
#include <string_view>

#include "engine/Core/Ref.h"
#include "scenes/art/PicturePainter.h"

namespace engine {
class Sprite;
}

namespace scenes::art {

// A picture drawn by code, painted once per engine and shared: the sprite named `name`, which
// `paint` draws on a `width` x `height` picture the first time it is asked for. A fresh engine, or
// a destroyed sprite, has it painted again. The name is the sprite's own and must be unique among
// the game's drawn pictures.
engine::Ref<engine::Sprite> CachedPicture(std::string_view name, int width, int height,
                                          const std::function<void(PicturePainter&)>& paint);

}  // namespace scenes::art

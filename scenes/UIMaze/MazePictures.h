#pragma once
#include <string_view>

#include "engine/Core/Ref.h"

namespace engine {
class Sprite;
}

// The drawn-line maze's pictures, drawn by code once per engine.
namespace scenes::art {

// A start or goal picture by name: "kucing" (a cat), "bebek" (a duck), "rumah" (a house),
// "sekolah" (a school with the flag), "keranjang" (the cat's basket), "kolam" (a pond). Unset for
// a name it does not know.
engine::Ref<engine::Sprite> MazePicture(std::string_view name);
// A heart, white, for the lives (tinted full or empty by the screen).
engine::Ref<engine::Sprite> HeartSprite();
// Button pictures, white: a round arrow (start again), a tick (go on).
engine::Ref<engine::Sprite> RestartIcon();
engine::Ref<engine::Sprite> TickIcon();
// A disc, white, for the ring around a route's start (tinted with the route's colour).
engine::Ref<engine::Sprite> DiscSprite();
// A green badge with a white tick: the route is done.
engine::Ref<engine::Sprite> DoneBadge();
// The main menu tile: a small maze with a line drawn through it.
engine::Ref<engine::Sprite> MazeMenuPicture();

}  // namespace scenes::art

#pragma once
#include <span>
#include <string_view>

#include "engine/Core/Ref.h"
#include "engine/Math/Color.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

// The one list of the game's mini-game screens. The scene list registers them from it (after the
// boot scene and the menu) and the main menu shows one tile per entry, in this order, so adding a
// game is one line in Games.cpp.
namespace scenes {

using SceneBuilder = void (*)(engine::Scene&);
// The tile's picture, drawn by code (usually through art::CachedPicture).
using MenuPicture = engine::Ref<engine::Sprite> (*)();

struct GameEntry {
    std::string_view scene;  // the scene's name, a constant of the game's scene header
    std::string_view title;  // the tile's Indonesian title
    engine::Color color;     // the tile's colour
    MenuPicture picture;     // may be null: the tile then shows its title alone
    SceneBuilder build;
};

std::span<const GameEntry> Games();

}  // namespace scenes

#pragma once
namespace engine {
class Scene;
}

namespace scenes {

// The main menu: the game's title and one large tile per game of the games table, each loading
// its screen through the loader, and a way to quit.
void BuildMainMenuScene(engine::Scene& scene);

}  // namespace scenes

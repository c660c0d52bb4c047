#pragma once
#include <string_view>

namespace engine {
class Scene;
}

namespace scenes {

inline constexpr std::string_view kFloodMultiplayerScene = "FloodMultiplayer";

// The flood game for one to four children side by side: a screen to choose the number of players,
// four masked player panels, each a whole flood play field with its own round, and a results screen
// with every player's score, "Main lagi" and the way back to the menu.
void BuildFloodMultiplayerScene(engine::Scene& scene);

}  // namespace scenes

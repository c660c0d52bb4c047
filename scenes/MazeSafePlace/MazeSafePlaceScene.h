#pragma once
#include <string_view>

namespace engine {
class Scene;
}

namespace scenes {

inline constexpr std::string_view kMazeSafePlaceScene = "MazeSafePlace";

// The free-roam safe-place game: a small flooding town seen from above, a child steered with the
// on-screen stick (or the arrow keys) from home to the one safe place, the assembly point on the
// hill, past wrong ones (the river bank, the beach, under the big tree) where the officer warns
// why they are not safe; the win dialogue, a celebration and a panel to play again.
void BuildMazeSafePlaceScene(engine::Scene& scene);

}  // namespace scenes

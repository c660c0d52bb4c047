#pragma once
#include <string_view>

namespace engine {
class Scene;
}

namespace scenes {

inline constexpr std::string_view kMazeSplineScene = "MazeSpline";

// The evacuation road game: a small flooded town seen from above whose roads meet at junctions;
// the child steers along them with the on-screen stick (or the arrow keys) and picks a way at each
// junction, past the dead ends at the river and the beach, up to the assembly point on the hill.
void BuildMazeSplineScene(engine::Scene& scene);

}  // namespace scenes

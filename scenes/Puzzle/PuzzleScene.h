#pragma once
#include <string_view>

namespace engine {
class Scene;
}

namespace scenes {

inline constexpr std::string_view kPuzzleScene = "Puzzle";

// The jigsaw: a picture of a family at the evacuation point, cut into six big pieces scattered on
// both sides of the board; each piece dragged onto its own place stays there, any other place
// sends it back. A celebration and a panel to play again when the picture is whole.
void BuildPuzzleScene(engine::Scene& scene);

}  // namespace scenes

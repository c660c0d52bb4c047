#pragma once
#include <string_view>

namespace engine {
class Scene;
}

namespace scenes {

inline constexpr std::string_view kUIMazeScene = "UIMaze";

// The drawn-line maze: four friends on the left (Bima, Tara, a cat, a duck), their places on the
// right (school, home, basket, pond) in another order, thick walls with doors between; the child
// draws a line from each friend to the place ringed in the same colour. Hearts for the lives,
// popups for the outcomes, "Mulai lagi" to start over, a spoken instruction.
void BuildUIMazeScene(engine::Scene& scene);

}  // namespace scenes

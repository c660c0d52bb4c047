#pragma once
#include <string_view>

namespace engine {
class Scene;
}

namespace scenes {

inline constexpr std::string_view kSubmitPuzzleScene = "SubmitPuzzle";

// The answer puzzle: what to do in an earthquake. Four numbered places take the steps in order
// (drop, cover, hold on, then out to the evacuation point once the shaking stops) from six picture
// cards, two of which do not belong; "Periksa" checks the answer.
void BuildSubmitPuzzleScene(engine::Scene& scene);

}  // namespace scenes

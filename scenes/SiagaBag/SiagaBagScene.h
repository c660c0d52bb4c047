#pragma once
#include <string_view>

namespace engine {
class Scene;
}

namespace scenes {

inline constexpr std::string_view kSiagaBagScene = "SiagaBag";

// The emergency bag game: item cards on a play field, the backpack beside it, Bima's and Tara's
// remarks in a speech bubble, the packed count, the win dialogue and a panel to play again or go
// back to the menu.
void BuildSiagaBagScene(engine::Scene& scene);

}  // namespace scenes
